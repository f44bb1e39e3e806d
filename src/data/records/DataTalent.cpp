#include "data/records/DataTalent.h"

#include "data/Format.h"

float DataTalent::Value2() const {
    return static_cast<float>(PercentRoundedUp(Value()));
}

std::string DataTalent::ValueStr() const {
    const float percent = Value2();
    return Format(percent > 0 ? "<color=#009D10>+{0}%</color>" : "<color=#9D0600>{0}%</color>", percent);
}

bool DataTalent::GetType(DataEntityType type) const {
    if (StatIndex(type) < 0) return false;
    return TypeValue() == DataTalentValueType::All || static_cast<int>(TypeValue()) == StatIndex(type);
}
