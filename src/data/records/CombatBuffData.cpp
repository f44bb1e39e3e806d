/*
 * Turns buff texts into records and runs the countdown of those in use. GetBuffTemplates parses a
 * text on first demand and afterwards answers from a cache. Users take a Copy and step it with
 * VSMove until IsOver. Note that `Timer` is the configured length of a count, while `timer` is the
 * time already spent in it. The remaining methods decide how buffs stack and how they are named
 * and shown.
 */
#include "data/records/CombatBuffData.h"

#include <unordered_map>

#include "data/config/GlobalSystem.h"
#include "engine/core/Time.h"
#include "frame/helpers/Lists.h"
#include "frame/helpers/Mathc.h"
#include "frame/helpers/Maths.h"

namespace {

CombatBuffData ParseBuff(const std::string& entry) {
    constexpr size_t RequiredFields = 4, AllFields = 7;
    const auto check = [&](bool isSound) {
        if (!isSound) throw std::invalid_argument("the buff \"" + entry + "\" is malformed");
    };
    const auto require = [&](auto value) {
        check(value.has_value());
        return *value;
    };
    std::vector<std::string> fields = engine::Split(entry, '=');
    // A required field that is left out stays empty, and so fails to parse.
    fields.resize(std::max(fields.size(), RequiredFields));
    // Timer, Count and Add may be left out and then read as 0, so four fields are enough. Anything
    // after the seventh is cut off.
    fields.resize(AllFields, "0");

    CombatBuffData buff;
    buff.Type = require(engine::EnumFromName<CombatBuffType>(engine::Trim(fields[0])));
    buff.TypeAtb = require(engine::EnumFromName<DataEntityType>(engine::Trim(fields[1])));
    // The key is taken exactly as written, untrimmed, so a stray space makes it a different key.
    buff.Key = fields[2];
    buff.Value = require(engine::ParseFloat(fields[3]));
    buff.Timer = require(engine::ParseFloat(fields[4]));
    buff.Count = require(engine::ParseInt(fields[5]));
    buff.Add = require(engine::ParseInt(fields[6]));
    buff.CountNow = buff.Count;
    // The last field names an element or a kind of damage, which must exist.
    if (buff.Type == CombatBuffType::Class) {
        check(buff.Add >= ToInt(DataEntityClassType::None) && buff.Add < ToInt(DataEntityClassType::End));
    } else if (buff.Type == CombatBuffType::Cure) {
        // The number is a position in DataAttackType, so 0 to 2 are accepted.
        check(buff.Add >= 0 && buff.Add < std::ssize(engine::EnumEntries<DataAttackType>));
    }
    return buff;
}

}  // namespace

const std::vector<CombatBuffData>& CombatBuffData::GetBuffTemplates(const std::string& buffStr) {
    static const std::vector<CombatBuffData> EmptyBuffs;
    static std::unordered_map<std::string, std::vector<CombatBuffData>> BuffCache;
    if (buffStr.empty()) return EmptyBuffs;
    if (const auto cached = BuffCache.find(buffStr); cached != BuffCache.end()) return cached->second;

    // The list is built apart from the cache, so a malformed entry throws before anything is
    // stored and the same text throws again next time. References handed out stay valid as the
    // cache grows, because an unordered_map does not move its elements.
    std::vector<CombatBuffData> buffs;
    for (const std::string& entry : Maths::SplitReNull(buffStr, ',', 1)) buffs.push_back(ParseBuff(entry));
    return BuffCache[buffStr] = std::move(buffs);
}

// A key without a configured maximum does not stack and gets 1.
int CombatBuffData::Max(const std::string& key) {
    return GlobalSystem::Data().Dict_Entity_BuffMax.ValueOr(key, 1);
}

bool CombatBuffData::IsAddBuff(const std::string& key) {
    return GlobalSystem::Data().Dict_Entity_BuffMax.Contains(key);
}

CombatBuffData CombatBuffData::Copy() const {
    CombatBuffData copy = *this;
    copy.timer = 0;
    copy.CountNow = Count;
    return copy;
}

// Stat changes must also agree in value: 0.2 and -0.2 under one key stay separate buffs. For other
// types the type and key decide, whatever the value.
bool CombatBuffData::IsSame(const CombatBuffData& other) const {
    return Type == other.Type && Key == other.Key && (Type != CombatBuffType::Add || Value == other.Value);
}

bool CombatBuffData::VSMove() {
    timer += engine::Time::FixedDelta;
    if (timer < Timer) return false;
    // Subtracting instead of resetting carries the overshoot into the next count, so long buffs do
    // not drift. With steps of 0.02 and a Timer of 0.05, the third step ends the count and leaves
    // 0.01. One call ends at most one count, even when Timer is 0.
    timer -= Timer;
    --CountNow;
    return true;
}

float CombatBuffData::ProgTotalTime() const {
    if (IsOver()) return 0;
    if (Timer <= 0) return 1;
    // With 2 of 4 counts left and the current one half spent, this is (2 - 0.5) / 4 = 0.375. The
    // lower bound of 1 prevents a division by zero, and the clamp holds the result at 1 if
    // CountNow exceeds Count.
    return engine::Clamp01((static_cast<float>(CountNow) - timer / Timer) / static_cast<float>(std::max(Count, 1)));
}

std::string CombatBuffData::RandomStr() const {
    return Format("{0}%", PercentRoundedUp(Timer));
}

std::string CombatBuffData::ValueStr() const {
    return Format("{0}%", PercentRoundedUp(Value));
}

std::string CombatBuffData::IDBuff() const {
    const std::vector<std::string>& signedKeys = GlobalSystem::Data().List_Buff_ID;
    // Only a stat change of at most one count whose key is configured as signed gets a sign; a
    // value of 0 counts as "+".
    if (Type != CombatBuffType::Add || Count > 1 || !Contains(signedKeys, Key)) return Key;
    return Key + (Value >= 0 ? "+" : "-");
}

std::string CombatBuffData::IDBuffValue(bool isStr) const {
    if (Type != CombatBuffType::Add) return Key;
    // Only the plus is added, since a negative number brings its own minus: 0.5 gives "+0.5" and
    // -0.5 gives "-0.5" after the key.
    return Key + (Value >= 0 ? "+" : "") + (isStr ? ValueStr() : fmt::to_string(Value));
}
