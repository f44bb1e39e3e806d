// The current map as a traveller reads it: where things are, and how to get there without meeting a closed gate.
#pragma once

#include <functional>

#include "data/records/DataMap.h"

namespace bot::atlas {

// A stage that can be reached, its node, and the steps to that.
struct Place {
    const DataMapItem* stage = nullptr;
    const DataMapItem* node = nullptr;
    int steps = 0;
};

const DataMap& Map();
const DataMapItem& Here();
// The direction of the first step towards another node. Throws if no open road leads there.
int DirectionTo(const DataMapItem& node);
// The stages of this kind, nearest first.
std::vector<Place> Find(LevelType kind);
// The species that a trainer's stage sends out, in order.
std::vector<const DataEntity*> TeamOf(const DataMapItem& stage);
// The level of a trainer's last monster, or the highest of a wild group at this hour.
int LevelOf(const DataMapItem& stage);

}  // namespace bot::atlas
