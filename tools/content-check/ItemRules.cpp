/*
 * Checks the item table and the rows that give out or sell items. CheckItems goes through the
 * table, then the ids that the config names, then the built-in rewards. CheckRows is the common
 * core: CheckLoot and CheckStore call it and add demands of their own, and it passes egg rows on
 * to CheckEgg. BuiltInRows also feeds the Explorer of the progress rules, so a list added there
 * counts as a source of items too.
 */
#include "content-check/Rules.h"
#include "data/config/GlobalSystem.h"
#include "data/save/SaveItem.h"

namespace {

// Grades start at 0, so five are allowed. The message in CheckOneItem spells out the 4 and has to
// change with this number.
constexpr int HighestGrade = 4;

void CheckUse(const Report& at, const DataItem& item) {
    using enum DataItemUseType;
    // The type decides how Value and Add are read, so the same field has a different rule from
    // case to case.
    switch (item.Type()) {
        case Cure: at.Require(item.Value() > 0, "heals nothing"); break;
        case Catch:
            // An empty list passes, as the test looks at the entries that are there.
            for (const std::string& number : item.Adds())
                at.Require(engine::ParseInt(number).has_value(), "Add must list numbers");
            break;
        case Skill: at.Names("skill", DataSystem::DictSkill(), item.Add()); break;
        case Strive:
            // A negative index means that the type stands for no stat. Value may be below zero,
            // but not zero.
            at.Require(StatIndex(item.TypeStrive()) >= 0 && item.Value() != 0, "needs a stat in Add, and a Value");
            break;
        case Exp: at.Require(item.AddValue() > 0, "needs a level in Add"); break;
        case Fly:
            // Value is an index from 0: with three levels, 0, 1 and 2 pass and 3 fails.
            at.Require(
                item.Value() >= 0 && item.Value() < std::ssize(DataSystem::GetLevel(GameSectionType::Land)->Levels),
                "Value is no position in the level list");
            break;
        case Talent: at.Names("talent", DataSystem::DictTalent(), item.Add()); break;
        default: break;
    }
}

void CheckOneItem(const Report& at, const DataItem& item) {
    at.RequireDisplayID(item.ID);
    at.RequirePicture(item.Icon, "Icon");
    at.Require(item.UID() >= 0 && item.Gold() > 0, "needs a UID and a price");
    at.Require(item.Level() >= 0 && item.Level() <= HighestGrade, "Level must be 0 to 4");
    CheckUse(at, item);
}

std::vector<std::string> ItemsNamedInCode() {
    const GlobalConfigData& config = GlobalSystem::Data();
    std::vector<std::string> ids = {
        config.UI_Money,
        config.UI_Money2,
        config.UI_Money_Skill,
        config.UI_Item_ComabatExit,
        config.Default_Item_Talent,
        config.Default_Item_Talent2,
        config.UI_Egg_Item_Gender,
        config.UI_Egg_Item_TalentMain,
        config.UI_Egg_Item_Talent,
        config.UI_Egg_Item_Skill,
        config.AD_Catch_ID,
    };
    // An id that occurs twice stays in the list twice, so a broken one can be reported more than
    // once.
    for (const auto& more :
         {config.Dict_Item_Entity_ID.Values(), config.Dict_Item_Exit.Values(), config.Dict_NPC_Item_Cure.Values()}) {
        ids.insert(ids.end(), more.begin(), more.end());
    }
    return ids;
}

void CheckEgg(const Report& at, const SaveItem& egg) {
    // Looks up the item that belongs to the egg's type and expects this very row's ID, which ties
    // the two fields together.
    at.Require(GlobalSystem::Data().Dict_Item_Entity_ID.ValueOr(egg.TypeEntity(), "") == egg.ID,
               "ValType is that of another egg");
    const auto species = engine::SplitWords(egg.Entitys);
    if (egg.TypeEntity() == SaveItemEntityType::Random) {
        // A single species would leave nothing to chance. An empty list passes and puts no limit
        // on what hatches.
        at.Require(species.size() != 1, "a random egg lists no species, or two or more");
    } else {
        at.Require(species.size() == 1, "must list one species");
    }
    for (const std::string& id : species) at.Names("species", DataSystem::DictEntity(), id);
}

}  // namespace

void CheckRows(const Report& at, const SaveItemList& rows) {
    for (const SaveItemPtr& row : rows) {
        const DataItem* item = at.Names("item", DataSystem::DictItem(), row->ID);
        // Names has reported the unknown id, and the tests below need the item's type.
        if (!item) continue;
        const Report place = at.At("row", row->ID);
        place.Require(row->Number > 0, "needs a Number");
        // Comparing two truths tests both directions: the main money under another Type fails, and
        // so does another item under the Type Money.
        place.Require((row->Type == SaveItemType::Money) == (row->ID == GlobalSystem::Data().UI_Money),
                      "the main money, and nothing else, has the Type Money");
        place.Require(row->IsEntity == (item->Type() == DataItemUseType::Entity),
                      "eggs, and nothing else, have IsEntity");
        if (row->IsEntity) CheckEgg(place, *row);
        // IsMoney is not the Type Money: it marks a row with a price, for which MoneyID names the
        // item to pay with.
        if (!row->IsMoney) continue;
        place.Names("item", DataSystem::DictItem(), row->MoneyID);
        place.Require(row->MoneyNumber > 0, "needs a MoneyNumber");
    }
}

void CheckLoot(const Report& at, const DataGoods& table) {
    CheckRows(at, table.Items);
    // Odds matter for loot alone, so stores and built-in rewards, which share CheckRows, are not
    // asked for them.
    for (const SaveItemPtr& row : table.Items) at.At("row", row->ID).Require(row->Odds > 0, "needs Odds");
}

void CheckStore(const Report& at, const DataStore& store) {
    at.Require(!store.Name.empty() && !store.Items.empty(), "needs a Name and goods");
    CheckRows(at, store.Items);
}

SaveItemList BuiltInRows() {
    const GlobalConfigData& config = GlobalSystem::Data();
    SaveItemList rows;
    for (const SaveItemList& list :
         {config.Active_Day_Award, config.Active_Play_Award, config.Active_Store_Award, config.Active_Entity_Award,
          config.Active_Entity_Award_SHJ, config.Active_Entity_Store, config.Active_Egg_Store}) {
        rows.insert(rows.end(), list.begin(), list.end());
    }
    return rows;
}

void CheckItems(const Report& report) {
    report.Each("item", DataSystem::DictItem(), CheckOneItem);
    for (const std::string& id : ItemsNamedInCode()) report.Names("item", DataSystem::DictItem(), id);
    report.At("built-in", "rewards").Run([](const Report& at) { CheckRows(at, BuiltInRows()); });
}
