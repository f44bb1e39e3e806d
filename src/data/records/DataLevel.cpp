/*
 * Matches the player's current map against the section's entries by MapID.
 */
#include "data/records/DataLevel.h"

#include "data/DataSystem.h"
#include "data/GlobalCache.h"

const DataLevelInfo* DataLevel::Now() const {
    // This must come before front(), which is undefined on an empty vector; Map() passes the
    // exception on.
    if (Levels.empty()) throw std::out_of_range("the level list " + ID + " has no maps");
    const auto found = std::ranges::find(Levels, GlobalCache::Level(), &DataLevelInfo::MapID);
    return found == Levels.end() ? &Levels.front() : &*found;
}

const DataMap* DataLevel::Map() const {
    return DataSystem::GetMap(Now()->MapID);
}
