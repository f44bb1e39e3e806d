/*
 * Works out a monster's final stats in one pass and answers reads from the result. Refresh takes
 * the species row, then the talents, then builds each stat, in that order because ApplyTalents
 * reads the list that RefreshTalents fills. A stat starts from SaveEntity::GetValue, is raised by
 * the talents and, in a fight, by the buffs.
 */
#include "data/monster/DataCacheEntity.h"

#include "data/DataSystem.h"
#include "data/monster/SaveEntity.h"
#include "frame/helpers/Mathc.h"

namespace {

constexpr int BossHPMax = 20;

int Raised(int value, float fraction) {
    // Rounds up: 101 raised by 0.25 is 126.25 and gives 127.
    return Mathc::CeilToInt((fraction + 1) * value);
}

const DataTalent* FindTalent(const std::string& id) {
    return DataSystem::DictTalent().ValueOr(id, nullptr);
}

// Stored as a name or as a digit.
DataEntityGenderType ParseGender(const std::string& text) {
    for (const auto& [gender, name] : engine::EnumEntries<DataEntityGenderType>) {
        if (text == name || engine::ParseInt(text) == ToInt(gender)) return gender;
    }
    return DataEntityGenderType::None;
}

}  // namespace

DataTalentValueType DataCacheEntity::GetTalentValueType(DataEntityType type) {
    // Holds only while the talent value types number the stats as StatIndex does.
    return static_cast<DataTalentValueType>(StatIndex(type));
}

void DataCacheEntity::Refresh(SaveEntity& save) {
    // Buffs rebuild the cache often, and the species hardly ever changes.
    if (const DataEntity* species = &save.Data(); species != Data) {
        Data = species;
        DataCache::Refresh(Data->DP, ColumnCount);
    }
    RefreshTalents(save);
    IsMaster = engine::ParseInt(save.GetIndData(DataEntityType::Master)) == 1;
    TypeGender = ParseGender(save.GetIndData(DataEntityType::TypeGender));
    for (const DataEntityType stat : EntityStats) values[ToInt(stat)] = BuildValue(save, stat);
    // Kept for IsBuiltFor, which spots a changed level or fight state without any flag.
    builtLevel = save.Level;
    isBuiltInCombat = save.IsCombat();
}

bool DataCacheEntity::IsBuiltFor(SaveEntity& save) const {
    return builtLevel == save.Level && isBuiltInCombat == save.IsCombat();
}

void DataCacheEntity::RefreshTalents(SaveEntity& save) {
    talentIDs.clear();
    talentDatas.clear();
    talentValues.clear();
    valueTalents.clear();
    TalentData = FindTalent(save.Talent());
    if (TalentData) {
        talentValues[TalentData->TypeValue()] = TalentData->Value();
        valueTalents.push_back({TalentData->TypeValue(), TalentData->Value()});
    }
    for (const std::string& id : save.Talents) {
        // Kept even if the table lacks the talent, so HasTalent may know an ID that TalentDatas
        // has no record of.
        if (!id.empty()) talentIDs.insert(id);
        const DataTalent* talent = FindTalent(id);
        if (!talent) continue;
        talentDatas.push_back(talent);
        valueTalents.push_back({talent->TypeValue(), talent->Value()});
    }
}

int DataCacheEntity::BuildValue(SaveEntity& save, DataEntityType type) const {
    // Starts from save.GetValue and not from its FixedData, which would set off this same rebuild
    // again.
    const int value = ApplyTalents(type, save.GetValue(type, save.Level));
    return save.IsCombat() && save.Buff() ? Raised(value, save.Buff()->Get(type)) : value;
}

int DataCacheEntity::ApplyTalents(DataEntityType type, int value) const {
    for (const TalentValueCache& talent : valueTalents) {
        if (talent.Type == DataTalentValueType::All || talent.Type == GetTalentValueType(type)) {
            // Talents compound, each rounded up: two of 0.25 take 100 to 125 and then to 157, not
            // to 150.
            value = Raised(value, talent.Value);
        }
    }
    return value;
}

int DataCacheEntity::GetValue(DataEntityType type) const {
    return IsValueType(type) ? values[ToInt(type)] : 0;
}

int DataCacheEntity::GetDataValue(DataEntityType type) const {
    return IsValueType(type) ? GetDataInt(type) : 0;
}

int DataCacheEntity::GetHP(int bossHP) const {
    // A bossHP of 0 counts as 1, and 25 as 20.
    return GetValue(DataEntityType::HP) * Mathc::Limit(bossHP, 1, BossHPMax);
}

float DataCacheEntity::GetTalentValue(DataTalentValueType type, float def) const {
    const auto found = talentValues.find(type);
    return found == talentValues.end() ? def : found->second;
}
