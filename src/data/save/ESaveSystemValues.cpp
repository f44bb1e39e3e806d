/*
 * Reads and writes single entries of one encrypted JSON object, reopening and decrypting the file
 * on each call, so no copy is held between calls.
 */
#include "data/save/ESaveSystemValues.h"

#include "data/save/SaveFile.h"

namespace {

// A file of their own keeps the values from ever putting the record at risk.
SaveFile ValuesFile() {
    const ESaveSystem::Settings settings = ESaveSystem::GetUserSeting();
    return {settings.File.string() + ".values", settings.Password};
}

Json::Value ReadEntries(SaveFile& file) {
    return Json::Parse(file.Read().value_or("{}"));
}

}  // namespace

std::optional<std::string> ESaveSystem::ReadValue(const std::string& entry) {
    SaveFile file = ValuesFile();
    const Json::Value entries = ReadEntries(file);
    if (!entries.contains(entry)) return std::nullopt;
    return entries[entry].dump();
}

// The whole object is rewritten for one entry, so it is read first to keep the others.
void ESaveSystem::WriteValue(const std::string& entry, std::string_view json) {
    SaveFile file = ValuesFile();
    Json::Value entries = ReadEntries(file);
    entries[entry] = Json::Parse(json);
    file.Write(entries.dump());
}
