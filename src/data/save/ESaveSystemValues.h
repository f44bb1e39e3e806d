// The bodies of ESaveSystem's Load<T> and Save<T>, for any type that Json.h can read and write.
// They stand apart because the JSON library is slow to compile.
#pragma once

#include "data/Json.h"
#include "data/save/ESaveSystem.h"
#include "frame/helpers/Mathc.h"

template <class T>
T ESaveSystem::Load(const std::string& key) {
    T value{};
    if (const auto json = ReadValue(Mathc::GetTypeString<T>() + "_" + key)) Json::Read(Json::Parse(*json), value);
    return value;
}

template <class T>
void ESaveSystem::Save(const std::string& key, const T& data) {
    WriteValue(Mathc::GetTypeString<T>() + "_" + key, Json::Write(data).dump());
}
