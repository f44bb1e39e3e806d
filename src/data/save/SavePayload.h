// The text inside the save file: JSON with a format version and the record under "SceneData". These functions touch
// only the record they are given, so writing may happen on any thread.
#pragma once

#include <memory>
#include <string>

#include "data/Fwd.h"

class SavePayload {
public:
    static constexpr int Version = 1;

    static std::string Write(const GlobalCacheData& record);
    // Null if the text has no record. Throws std::runtime_error if it is malformed or from a newer game.
    static std::unique_ptr<GlobalCacheData> Read(std::string_view text);
    // The record alone, as one line.
    static std::string RecordJson(const GlobalCacheData& record);
};
