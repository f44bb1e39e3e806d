// Reads and writes any class whose fields are listed with BOOST_DESCRIBE_CLASS or BOOST_DESCRIBE_STRUCT, each field
// under its own name. An absent field keeps its default; an unknown or mistyped one is an error that names it.
// The JSON library is slow to compile, so only the few sources that parse include this.
#pragma once

#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Enum.h"

namespace engine {
struct Sprite;
}
class DataPacket;

namespace Json {

using Value = nlohmann::ordered_json;

// Reads like "Items[2].Name: expected a text".
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& problem, const std::string& field = "");
    // The same error, seen from the object or list that holds the value under `step`.
    Error Within(const std::string& step) const;

private:
    std::string problem, field;
};

// Throws Error if the text is not JSON.
Value Parse(std::string_view text);

// The form of one type. The plain types are in Json.cpp; a picture is its resource path, a packet an object of columns.
template <class T>
struct Codec {
    static void Read(const Value& json, T& value);
    static Value Write(const T& value) { return value; }
};

template <>
void Codec<bool>::Read(const Value& json, bool& value);
template <>
void Codec<int>::Read(const Value& json, int& value);
template <>
void Codec<float>::Read(const Value& json, float& value);
template <>
void Codec<std::string>::Read(const Value& json, std::string& value);
template <>
void Codec<const engine::Sprite*>::Read(const Value& json, const engine::Sprite*& value);
template <>
void Codec<DataPacket>::Read(const Value& json, DataPacket& value);
template <>
Value Codec<const engine::Sprite*>::Write(const engine::Sprite* const& value);
template <>
Value Codec<DataPacket>::Write(const DataPacket& value);

template <class T>
void Read(const Value& json, T& value) {
    Codec<T>::Read(json, value);
}

template <class T>
Value Write(const T& value) {
    return Codec<T>::Write(value);
}

// As Read, for the part `step` of an object or list.
template <class T>
void ReadPart(const std::string& step, const Value& json, T& value) {
    try {
        Read(json, value);
    } catch (const Error& error) {
        throw error.Within(step);
    }
}

template <engine::NamedEnum E>
struct Codec<E> {
    static void Read(const Value& json, E& value) {
        const auto named = json.is_string() ? engine::EnumFromName<E>(json.get<std::string>()) : std::nullopt;
        if (!named) throw Error(json.dump() + " is not one of its names");
        value = *named;
    }
    static Value Write(E value) { return engine::EnumName(value); }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const Value& json, std::vector<T>& list) {
        if (!json.is_array()) throw Error("expected a list");
        list.clear();
        for (const Value& item : json) {
            T element{};
            ReadPart("[" + std::to_string(list.size()) + "]", item, element);
            list.push_back(std::move(element));
        }
    }
    static Value Write(const std::vector<T>& list) {
        Value json = Value::array();
        for (const T& element : list) json.push_back(Json::Write(element));
        return json;
    }
};

template <class T, class Less>
struct Codec<std::map<std::string, T, Less>> {
    static void Read(const Value& json, std::map<std::string, T, Less>& map) {
        if (!json.is_object()) throw Error("expected an object");
        map.clear();
        for (const auto& item : json.items()) ReadPart(item.key(), item.value(), map[item.key()]);
    }
    static Value Write(const std::map<std::string, T, Less>& map) {
        Value json = Value::object();
        for (const auto& [key, element] : map) json[key] = Json::Write(element);
        return json;
    }
};

template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(const Value& json, std::shared_ptr<T>& pointer) {
        pointer = json.is_null() ? nullptr : std::make_shared<T>();
        if (pointer) Json::Read(json, *pointer);
    }
    static Value Write(const std::shared_ptr<T>& pointer) { return pointer ? Json::Write(*pointer) : Value(); }
};

template <class T>
requires boost::describe::has_describe_members<T>::value struct Codec<T> {
    using Fields =
        boost::describe::describe_members<T, boost::describe::mod_any_access | boost::describe::mod_inherited>;

    static void Read(const Value& json, T& object) {
        if (!json.is_object()) throw Error("expected an object");
        for (const auto& item : json.items()) {
            bool known = false;
            boost::mp11::mp_for_each<Fields>([&](auto field) {
                if (item.key() != field.name) return;
                ReadPart(item.key(), item.value(), object.*field.pointer);
                known = true;
            });
            if (!known) throw Error("there is no such field", item.key());
        }
    }
    static Value Write(const T& object) {
        Value json = Value::object();
        boost::mp11::mp_for_each<Fields>([&](auto field) { json[field.name] = Json::Write(object.*field.pointer); });
        return json;
    }
};

}  // namespace Json
