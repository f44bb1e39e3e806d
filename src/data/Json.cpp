/*
 * Parses JSON text and converts the plain types, pictures and column packets; the templates of
 * Json.h build lists, maps and described classes from these. Readers check the kind of a value
 * before converting it and throw Error on a mismatch. ReadPart then puts the path in front, step
 * by step, as the error travels outwards.
 */
#include "data/Json.h"

#include <cmath>
#include <limits>

#include "data/records/DataPacket.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/resources/Resources.h"

namespace Json {

Error::Error(const std::string& problem, const std::string& field)
    : std::runtime_error(field.empty() ? problem : field + ": " + problem), problem(problem), field(field) {}

// A list index joins without a dot: "Name" within "[2]" becomes "[2].Name", and that within
// "Items" becomes "Items[2].Name".
Error Error::Within(const std::string& step) const {
    return Error(problem, field.empty() || field.starts_with('[') ? step + field : step + "." + field);
}

Value Parse(std::string_view text) {
    // Copying or printing a value recurses, so endless nesting would overflow the stack.
    constexpr int depthMax = 32;
    // This Error is not a Value::exception, so it passes the catch below unchanged.
    const auto limitDepth = [](int depth, Value::parse_event_t, Value&) {
        if (depth > depthMax) throw Error("nested too deeply");
        return true;
    };
    try {
        return Value::parse(text, limitDepth);
    } catch (const Value::exception& error) {
        throw Error(error.what());
    }
}

template <>
void Codec<bool>::Read(const Value& json, bool& value) {
    if (!json.is_boolean()) throw Error("expected true or false");
    value = json.get<bool>();
}

template <>
void Codec<int>::Read(const Value& json, int& value) {
    using Limits = std::numeric_limits<int>;
    // A number written with a fraction, even 3.0, is refused.
    if (!json.is_number_integer()) throw Error("expected a whole number");
    // get<int> would narrow silently, so the range is checked first, as a double, which holds
    // every 32-bit int exactly.
    if (json.get<double>() < Limits::min() || json.get<double>() > Limits::max()) throw Error("out of range");
    value = json.get<int>();
}

template <>
void Codec<float>::Read(const Value& json, float& value) {
    if (!json.is_number()) throw Error("expected a number");
    // Converting a double beyond the range of float is undefined, so it must be refused before the
    // cast.
    if (std::abs(json.get<double>()) > std::numeric_limits<float>::max()) throw Error("out of range");
    value = json.get<float>();
}

template <>
void Codec<std::string>::Read(const Value& json, std::string& value) {
    if (!json.is_string()) throw Error("expected a text");
    value = json.get<std::string>();
}

// A record is still of use without its picture, so a missing one is only logged.
template <>
void Codec<const engine::Sprite*>::Read(const Value& json, const engine::Sprite*& value) {
    std::string path;
    Json::Read(json, path);
    value = engine::Resources::FindSprite(path);
    if (!value && !path.empty()) engine::Log::Warning("there is no picture " + path);
}

template <>
Value Codec<const engine::Sprite*>::Write(const engine::Sprite* const& value) {
    // A null picture becomes an empty path, which Read accepts without a warning.
    return value ? value->path : "";
}

template <>
void Codec<DataPacket>::Read(const Value& json, DataPacket& value) {
    if (!json.is_object()) throw Error("expected an object");
    value.dataDcit.clear();
    for (const auto& item : json.items()) {
        const Value& column = item.value();
        if (!column.is_string() && !column.is_number()) throw Error("expected a text or a number", item.key());
        // Numbers are kept as their JSON text, so 5 and "5" both become the column text "5".
        value.dataDcit.push_back({item.key(), column.is_string() ? column.get<std::string>() : column.dump()});
    }
}

template <>
Value Codec<DataPacket>::Write(const DataPacket& value) {
    Value json = Value::object();
    for (const auto& [key, text] : value.dataDcit) {
        const auto number = engine::ParseInt(text);
        // Only a text that its number reproduces exactly is written as a number: "7" becomes 7,
        // but "007" would come back as "7" and so stays a text.
        const bool readsBackAsItIs = number && std::to_string(*number) == text;
        json.emplace(key, readsBackAsItIs ? Value(*number) : Value(text));
    }
    return json;
}

}  // namespace Json
