/*
 * Checks each realm record for the parts that it needs: fees, floors, a pool of options, stores,
 * enemy groups and loot tables. CheckRealms opens a place in the report for each realm, and
 * CheckOneRealm tests the record as a whole. It then hands each option to CheckOption, which needs
 * the realm to look up floors, groups and loot.
 */
#include "content-check/Rules.h"
#include "data/config/GlobalSystem.h"

namespace {

constexpr int Difficulties = 3;

void CheckOption(const Report& at, const DataSceret& realm, const DataSceretItem& option) {
    at.RequirePicture(option.Icon, "Icon");
    if (option.IsMain()) {
        at.Require(option.Level >= 1 && option.Level <= realm.LevelCount, "lies on no floor");
        // The count includes the option itself, so 1 means that no other option lies on this
        // floor.
        at.Require(std::ranges::count(realm.Items, option.Level, &DataSceretItem::Level) == 1, "shares its floor");
    } else {
        at.Require(option.Level == -1 && option.Odds > 0, "an option of the pool needs Level -1 and Odds above 0");
    }
    if (!option.IsBattle()) return;
    at.Names("group", realm.Enemys, option.Combat);
    for (int difficulty = 0; difficulty < Difficulties; ++difficulty) {
        // ID and Tag together name a table: a battle whose Good is "x" needs "x" with the Tags
        // "0", "1" and "2", each exactly once.
        const auto matches = [&](const DataGoods& table) {
            return table.ID == option.Good && table.Tag == std::to_string(difficulty);
        };
        at.Require(std::ranges::count_if(realm.Goods, matches) == 1,
                   fmt::format("needs one loot table \"{}\" with the Tag {}", option.Good, difficulty));
    }
}

void CheckOneRealm(const Report& at, const DataSceret& realm) {
    at.Names("item", DataSystem::DictItem(), realm.LevelMoney);
    at.Require(realm.LevelValues.size() == Difficulties, "needs three fees");
    at.Require(!realm.LevelCounts.empty(), "needs LevelCounts");
    const auto pool = std::ranges::count_if(realm.Items, &DataSceretItem::IsRandom);
    // At least 3 options, or one for each entry of LevelCounts if that is more: 5 entries need a
    // pool of 5.
    at.Require(pool >= std::max<std::ptrdiff_t>(3, std::ssize(realm.LevelCounts)),
               "its pool is too small to fill a floor");
    at.Require(std::ranges::count(realm.Items, realm.LevelCount, &DataSceretItem::Level) > 0,
               "its last floor needs a Main option");
    at.Require(!realm.Stores.empty(), "needs a store");
    at.Each("option", realm.Items,
            [&](const Report& place, const DataSceretItem& option) { CheckOption(place, realm, option); });
    at.Each("group", realm.Enemys,
            [&](const Report& place, const DataMapEnemy& group) { CheckGroup(place, group, realm.Entitys); });
    at.Each("store", realm.Stores, CheckStore);
    // Each would report the tables of one battle as defined twice, since they share an ID, so ID
    // and Tag form the place here. What CheckLoot throws ends the checks of this realm.
    for (const DataGoods& table : realm.Goods) CheckLoot(at.At("loot table", table.ID + "/" + table.Tag), table);
    CheckTemplateMonsters(at, realm.Entitys);
}

}  // namespace

void CheckRealms(const Report& report) {
    report.Each("realm", DataSystem::DictSceret(), CheckOneRealm);
}
