/*
 * Reads the count and the random picks from an event answer's Values.
 */
#include "data/records/DataMapEvent.h"

#include "frame/helpers/Mathc.h"

int DataMapEventItem::ValueNumber() const {
    // A missing count means one; an unreadable one throws.
    if (Values.size() < 2) return 1;
    if (const auto number = engine::ParseInt(Values[1])) return *number;
    throw std::invalid_argument("the item count \"" + Values[1] + "\" is not a whole number");
}

std::string DataMapEventItem::RandomValue() const {
    return Mathc::Random(Values);
}
