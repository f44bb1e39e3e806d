// Describes a stage for the world map's panel: who waits there, how strong they are and where a passage leads.
// Rare species stay a secret.
#pragma once

#include <string>

class DataMap;
struct DataMapEnemy;
struct DataMapItem;

class MapStageInfo {
public:
    // A species with less than this share of its group's weight is not named.
    static constexpr float EntityHideRate = 0.15f;

    explicit MapStageInfo(const DataMap& map) : map(map) {}

    std::string GetEventInfo(const DataMapItem& item) const;
    std::string GetEntityNames(const DataMapEnemy& enemy) const;
    static std::string GetRange(int min, int max);

private:
    std::string DescribeTrainers(const DataMapItem& item) const;
    std::string DescribeWild(const DataMapItem& item) const;

    const DataMap& map;
};
