/*
 * Turns a species' base stats, a monster's own values and the global config into final stat
 * numbers.
 */
#include "data/records/DataEntity.h"

#include <algorithm>

#include "data/DataSystem.h"
#include "data/config/GlobalSystem.h"
#include "data/monster/SaveEntity.h"
#include "frame/helpers/Lists.h"
#include "frame/helpers/Mathc.h"

bool DataEntityEvolve::GetTalent(const SaveEntity& save) const {
    const DataTalent* talent = DataSystem::GetTalentOfName(Value);
    return talent && Contains(save.Talents, talent->ID);
}

int DataEntity::IndviMax() const {
    return GlobalSystem::Data().Entity_Indvi_Max;
}

// Integer division drops the remainder, and a configured maximum of 0 answers 0 instead of
// dividing by it.
int DataEntity::AllScore() const {
    return IndviMax() == 0 ? 0 : All() / IndviMax();
}

int DataEntity::GetValue(int level, DataEntityType type, int indiv, int strive) const {
    return GetValueAdd(level, type, indiv + GetDataInt(type), strive);
}

// With indiv 110, no effort, level 5 and a factor of 1, the product is 5.5, which rounds up to 6
// before Data_Base is added.
int DataEntity::GetValueAdd(int level, DataEntityType type, int indiv, int strive) const {
    const GlobalConfigData& config = GlobalSystem::Data();
    const int effort = Mathc::RoundInt(config.Entity_Strive_Value * static_cast<float>(strive), 0);
    const float value =
        static_cast<float>(indiv + effort) * 0.01f * static_cast<float>(level) * config.GetDataAdd(type);
    return Mathc::CeilToInt(value) + config.Data_Base;
}
