/*
 * Turns a talent's fractional value into percentages to show, and matches its type against a stat.
 */
#include "data/records/DataTalent.h"

#include <cmath>

#include "data/Format.h"

float DataTalent::Value2() const {
    // Rounds towards positive infinity: 0.125 gives 13, but -0.125 gives -12.
    return std::ceil(Value() * 100.0f);
}

std::string DataTalent::ValueStr() const {
    const int percent = PercentRoundedUp(Value());
    return Format(percent > 0 ? "<color=#009D10>+{0}%</color>" : "<color=#9D0600>{0}%</color>", percent);
}

bool DataTalent::GetType(DataEntityType type) const {
    // A type without a stat index matches no talent, not even one for All.
    if (StatIndex(type) < 0) return false;
    return TypeValue() == DataTalentValueType::All || static_cast<int>(TypeValue()) == StatIndex(type);
}
