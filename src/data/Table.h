// A hash table that is walked in the order in which its rows were added. Rows are never replaced or removed, so a
// key's position is stable.
#pragma once

#include <fmt/format.h>

#include <initializer_list>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Enum.h"

template <class Key, class Value>
class Table {
public:
    using Row = std::pair<Key, Value>;

    Table() = default;
    Table(std::initializer_list<Row> initial) {
        for (const Row& row : initial) Add(row.first, row.second);
    }

    // Answers false, and keeps the earlier row, if the key is taken.
    bool Add(const Key& key, Value value) {
        if (!positions.try_emplace(key, Count()).second) return false;
        rows.emplace_back(key, std::move(value));
        return true;
    }

    // Throws std::out_of_range, naming the key, if there is no such row.
    const Value& operator[](const Key& key) const {
        if (const Value* value = Find(key)) return *value;
        if constexpr (engine::NamedEnum<Key>) {
            throw MissingKey(engine::EnumName(key));
        } else {
            throw MissingKey(fmt::to_string(key));
        }
    }

    const Value* Find(const Key& key) const {
        const int index = IndexOf(key);
        return index < 0 ? nullptr : &rows[index].second;
    }
    Value ValueOr(const Key& key, Value fallback) const {
        const Value* value = Find(key);
        return value ? *value : std::move(fallback);
    }
    bool Contains(const Key& key) const { return positions.contains(key); }

    // -1 if there is no such row.
    int IndexOf(const Key& key) const {
        const auto found = positions.find(key);
        return found == positions.end() ? -1 : found->second;
    }
    const Row& RowAt(int index) const { return rows.at(index); }
    int Count() const { return static_cast<int>(rows.size()); }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const Row& row : rows) keys.push_back(row.first);
        return keys;
    }
    std::vector<Value> Values() const {
        std::vector<Value> values;
        for (const Row& row : rows) values.push_back(row.second);
        return values;
    }

    auto begin() const { return rows.begin(); }
    auto end() const { return rows.end(); }

private:
    static std::out_of_range MissingKey(const std::string& key) {
        return std::out_of_range("the table has no row \"" + key + "\"");
    }

    std::vector<Row> rows;
    std::unordered_map<Key, int> positions;
};
