/*
 * Fills the built-in tables once, at construction, and answers the questions that need more than a
 * plain table read. Item records are looked up through DataSystem only when a collar is asked for.
 */
#include "data/config/GlobalConfigData.h"

#include "data/DataSystem.h"

GlobalConfigData::GlobalConfigData() {
    FillMonsterTables();
    FillElementTables();
    FillSkillTables();
    FillWorldTables();
    FillShopTables();
    FillLottery();
    FillDailyStore();
    FillRewardLists();
}

float GlobalConfigData::GetDataAdd(DataEntityType type) const {
    return Dict_Entity_Value_Add[type] * static_cast<float>(Data_Add);
}

float GlobalConfigData::GetPlayerOrderPP(PlayerOrderType type) const {
    return static_cast<float>(Dict_PlayerOrderType_PP_Value[type]);
}

const DataItem* GlobalConfigData::GetEggIndItem(DataEntityType type) const {
    const int index = GetEggIndItemIndex(type);
    if (index < 0) return nullptr;
    // A reference into the mutable cache, so the assignment below is remembered. A collar that was
    // not found stays null and is looked up again at the next call.
    const DataItem*& collar = UI_Egg_Item_Ind_Items[index];
    if (!collar) collar = GetEggIndItemDefault(index);
    return collar;
}

const DataItem* GlobalConfigData::GetEggIndItemDefault(int index) const {
    if (index < 0 || index >= std::ssize(UI_Egg_Item_Ind_Item_IDs)) return nullptr;
    return DataSystem::DictItem().ValueOr(UI_Egg_Item_Ind_Item_IDs[index], nullptr);
}

// The table marks weak and strong pairs with 0.5 and 2, which are softened here to 0.8 and 1.3.
// Both marks are exact in binary, so comparing with == works. An index outside the table throws.
float GlobalConfigData::GetRestrain(int att, int def) const {
    const float entry = EntityClassRestrain.at(att).at(def);
    if (entry == 0.5f) return 0.8f;
    return entry == 2.0f ? 1.3f : entry;
}

float GlobalConfigData::GetRestrain(DataEntityClassType att, DataEntityClassType def) const {
    return GetRestrain(ToInt(att), ToInt(def));
}

// A current species is returned as it is, even if the renaming table lists it; an identifier found
// in neither becomes the default species.
std::string GlobalConfigData::GetEntityNewID(const std::string& ID) const {
    return DataSystem::IsEntity(ID) ? ID : Dict_Entity_NewID.ValueOr(ID, Default_Entity_ID);
}

// A skill without a bullet of its own takes the template of its creation type.
std::string GlobalConfigData::GetSkillBulletID(const DataSkill* skill) const {
    return skill->IDBullet() == Default ? Dict_Skill_Create[skill->TypeCreate()] : skill->IDBullet();
}
