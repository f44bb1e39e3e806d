/*
 * Reads a place's Values by position, at random or by the time of day.
 */
#include "data/records/DataMapItem.h"

#include "data/GlobalCache.h"
#include "data/config/GlobalSystem.h"
#include "data/save/SaveEgg.h"
#include "frame/helpers/Mathc.h"

std::string DataMapItem::GetValue(int index) const {
    return index >= 0 && index < std::ssize(Values) ? Values[index] : "";
}

std::string DataMapItem::GetRandomValue() const {
    return Values.empty() ? "" : Mathc::Random(Values);
}

// A part of the day without its own entry uses the first: with two Values, part 2 reads index 0.
std::string DataMapItem::ValueEnemy() const {
    const int partOfDay = ToInt(GlobalCache::LevelTimeType());
    return GetValue(partOfDay < std::ssize(Values) ? partOfDay : 0);
}

// A missing or unreadable number counts as 0 days.
int DataMapItem::ValueTreeTime() const {
    return engine::ParseInt(GetValue(1)).value_or(0);
}

std::string DataMapItem::ValueEggHouseID() const {
    return SaveEggHouse::GetID(GetValue(0));
}

// A CombatOdd of 0 switches encounters off here.
float DataMapItem::CombatOdds() const {
    return GlobalSystem::Data().Combat_Odds * CombatOdd;
}
