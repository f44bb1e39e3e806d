// The values of a record as pairs of texts, each keyed by the name of a value of the record's column enumeration.
// Every read searches and parses, so hot code reads a DataCache instead.
#pragma once

#include <fmt/format.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Strings.h"

// The value that a column's text stands for: a declared name, or any number.
template <engine::NamedEnum E>
std::optional<E> ParseColumnEnum(std::string_view text) {
    if (const auto named = engine::EnumFromName<E>(text)) return named;
    if (const auto number = engine::ParseInt(text)) return static_cast<E>(*number);
    return std::nullopt;
}

struct DictCutsom {
    std::string key;
    std::string value;

    bool operator==(const DictCutsom&) const = default;
};

class DataPacket {
public:
    // Replaces the pairs with an empty one for each column but End.
    template <engine::NamedEnum Column>
    void Init() {
        dataDcit.clear();
        for (const auto& column : engine::EnumEntries<Column>) {
            if (column.name != "End") dataDcit.push_back({std::string(column.name), ""});
        }
    }

    bool Any(engine::NamedEnum auto column) const { return Find(engine::EnumName(column)); }

    // An absent column reads "" or 0. One that holds no number reads 0 and shows the developer notice.
    const std::string& GetData(engine::NamedEnum auto column) const { return ReadText(engine::EnumName(column)); }
    float GetDataF(engine::NamedEnum auto column) const { return ReadFloat(engine::EnumName(column)); }
    int GetDataInt(engine::NamedEnum auto column) const { return ReadInt(engine::EnumName(column)); }

    // Throws if the column holds no value of E.
    template <engine::NamedEnum E>
    E GetType(engine::NamedEnum auto column) const {
        if (const auto value = ParseColumnEnum<E>(GetData(column))) return *value;
        throw std::invalid_argument(Unreadable(engine::EnumName(column)));
    }

    // Stores a text, a number or an enumeration value's name.
    template <class Value>
    void SetData(engine::NamedEnum auto column, const Value& data) {
        if constexpr (engine::NamedEnum<Value>) {
            Write(engine::EnumName(column), engine::EnumName(data));
        } else {
            Write(engine::EnumName(column), fmt::to_string(data));
        }
    }

    bool operator==(const DataPacket&) const = default;

    // Of two pairs with one key, the first is read and written.
    std::vector<DictCutsom> dataDcit;

private:
    const DictCutsom* Find(std::string_view key) const;
    const std::string& ReadText(std::string_view key) const;
    float ReadFloat(std::string_view key) const;
    int ReadInt(std::string_view key) const;
    void Write(std::string_view key, std::string text);
    template <class Number>
    Number ReadNumber(std::string_view key, std::optional<Number> (*parse)(std::string_view)) const;
    std::string Unreadable(std::string_view key) const;
};
