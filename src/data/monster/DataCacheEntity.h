// A monster's final stats and talent records, worked out once and read many times a game step. Its SaveEntity
// rebuilds it whenever something that it depends on has changed.
#pragma once

#include <array>
#include <map>
#include <set>

#include "data/Fwd.h"
#include "data/records/Columns.h"
#include "data/records/DataCache.h"

struct TalentValueCache {
    DataTalentValueType Type;
    float Value;
};

class DataCacheEntity : public DataCache<DataEntityType> {
public:
    static constexpr DataEntityType ValueTypeStart = DataEntityType::HP;
    static constexpr DataEntityType ValueTypeEnd = DataEntityType::Speed;
    static bool IsValueType(DataEntityType type) { return type >= ValueTypeStart && type <= ValueTypeEnd; }
    static DataTalentValueType GetTalentValueType(DataEntityType type);

    void Refresh(SaveEntity& save);
    // Whether it was built for the monster's present level and for its being in or out of a fight.
    bool IsBuiltFor(SaveEntity& save) const;

    // The final stat and the species' race value; 0 for a column that is no stat.
    int GetValue(DataEntityType type) const;
    int GetDataValue(DataEntityType type) const;
    int GetHP(int bossHP) const;
    // `value` after the talents that act on this stat.
    int ApplyTalents(DataEntityType type, int value) const;
    // The main talent's value if it is of this type, else `def`.
    float GetTalentValue(DataTalentValueType type, float def) const;
    // In the talent list; the main talent does not count.
    bool HasTalent(const std::string& id) const { return talentIDs.contains(id); }
    const std::vector<const DataTalent*>& TalentDatas() const { return talentDatas; }

    const DataEntity* Data = nullptr;
    const DataTalent* TalentData = nullptr;
    bool IsMaster = false;
    DataEntityGenderType TypeGender = DataEntityGenderType::Man;

private:
    static constexpr int ColumnCount = static_cast<int>(DataEntityType::End);

    void RefreshTalents(SaveEntity& save);
    int BuildValue(SaveEntity& save, DataEntityType type) const;

    std::array<int, ColumnCount> values{};
    std::map<DataTalentValueType, float> talentValues;
    std::set<std::string> talentIDs;
    std::vector<const DataTalent*> talentDatas;
    std::vector<TalentValueCache> valueTalents;  // the main talent first
    int builtLevel = 0;
    bool isBuiltInCombat = false;
};
