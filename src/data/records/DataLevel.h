// The maps of one section of the world, in their order. A new game starts on the first, and a teleport stone names a
// position in the list.
#pragma once

#include <vector>

#include "data/records/DataBase.h"

struct DataLevelInfo {
    std::string ID;
    std::string MapID;
};
BOOST_DESCRIBE_STRUCT(DataLevelInfo, (), (ID, MapID))

class DataLevel : public DataBase {
public:
    // The entry of the map that the player is on, or else the first. Throws if the list is empty.
    const DataLevelInfo* Now() const;
    const DataMap* Map() const;

    std::vector<DataLevelInfo> Levels;

    BOOST_DESCRIBE_CLASS(DataLevel, (DataBase), (Levels), (), ())
};
