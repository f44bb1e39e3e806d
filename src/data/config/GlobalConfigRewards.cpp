// The reward and store lists of GlobalConfigData. Rows are built without any record or setting being looked up,
// because the configuration that those lookups need is the one under construction.
#include "data/config/GlobalConfigData.h"
#include "data/save/SaveItem.h"

namespace {

using Kind = SaveItemEntityType;

// Shorthand for a row with an id, a count and odds; a caller that leaves the odds out gets 0. The
// id is not checked here, so a misspelt name passes through silently.
SaveItemPtr Item(const std::string& id, int number, int odds = 0) {
    return SaveItem::New(id, number)->SetOdds(odds);
}

// One row for the fruit of each stat.
void AddFruits(SaveItemList& list, const std::string& prefix, const std::string& suffix, int number, int odds) {
    // Ids are glued together from prefix, stat and suffix: "小" + "物攻" + "扁果" gives "小物攻扁果". Each
    // call appends six rows, and each resulting name has to match an item id exactly.
    for (const char* stat : {"生命", "物攻", "魔攻", "物抗", "魔抗", "速度"}) {
        list.push_back(Item(prefix + stat + suffix, number, odds));
    }
}

}  // namespace

// Takes the item id from Dict_Item_Entity_ID, so that table must hold the kind before a list with
// eggs is filled. The Random rows pass an empty species.
SaveItemPtr GlobalConfigData::Egg(const std::string& species, Kind kind, int vCount, int price) const {
    SaveItemPtr egg = SaveItem::New(Dict_Item_Entity_ID[kind], 1);
    egg->IsEntity = true;
    egg->Entitys = species;
    egg->ValType = ToInt(kind);
    egg->VCount = vCount;
    egg->Value = price;
    return egg;
}

void GlobalConfigData::FillLottery() {
    // Assignment replaces the whole list, so it has to come before the appends below.
    Active_Play_Award = {
        Egg("毛毛虫", Kind::Star, 2)->SetOdds(4),
        Item("太极葫芦", 1, 1),
        Item("血炼葫芦", 1, 2),
        Item("痊愈包", 1, 6),
        Item("超大治疗瓶", 1, 20),
        Item("大治疗瓶", 1, 60),
        Item("治疗瓶", 1, 120),
        Item("仙金葫芦", 1, 4),
        Item("玄紫葫芦", 1, 20),
        Item("高级葫芦", 1, 40),
        Item("木葫芦", 1, 160),
    };
    AddFruits(Active_Play_Award, "", "果", 1, 20);
    AddFruits(Active_Play_Award, "", "扁果", 1, 20);
    AddFruits(Active_Play_Award, "小", "果", 1, 40);
    AddFruits(Active_Play_Award, "小", "扁果", 1, 40);
    const struct { int amount, odds; } purses[] = {{2888, 3}, {888, 10}, {380, 20}, {180, 100}, {80, 120}, {8, 100}};
    for (const auto& [amount, odds] : purses) {
        Active_Play_Award.push_back(Item(UI_Money, amount, odds));
        // Item() sets no type, so the row just pushed is marked as money here; back() is that row
        // only directly after the push.
        Active_Play_Award.back()->Type = SaveItemType::Money;
    }
}

// Appends without clearing, so it is meant to run once per object; a second run would double the
// 28 rows.
void GlobalConfigData::FillDailyStore() {
    const struct {
        int vCount, price, odds;
    } eggs[] = {{0, 2000, 2},  {1, 6000, 3},   {2, 12000, 3}, {3, 30000, 3},
                {4, 60000, 2}, {5, 120000, 1}, {6, 200000, 1}};
    for (const auto& [vCount, price, odds] : eggs) {
        Active_Store_Award.push_back(Egg("", Kind::Random, vCount, price)->SetOdds(odds));
    }
    Active_Store_Award.insert(Active_Store_Award.end(),
                              {Item("痊愈包", 5, 3), Item("超大治疗瓶", 5, 2), Item("太极葫芦", 1, 2),
                               Item("血炼葫芦", 1, 2), Item("仙金葫芦", 1, 3), Item("玄紫葫芦", 5, 5)});
    AddFruits(Active_Store_Award, "", "果", 5, 2);
    AddFruits(Active_Store_Award, "", "扁果", 5, 2);
    Active_Store_Award.insert(Active_Store_Award.end(),
                              {Item("橙嗒果", 12, 2), Item("紫嗒果", 5, 2), Item("西瓜果", 5, 2)});
}

void GlobalConfigData::FillRewardLists() {
    AD_SkillStudy = Item("留影石", 5);
    Active_Day_Award = {Item("玄紫葫芦", 5), Egg("", Kind::Random, 1, 2000), Item("仙金葫芦", 1),
                        Egg("", Kind::Random, 1, 2000), Item("太极葫芦", 1)};
    // The vCount does not identify a row: 0 stands in both first and third place.
    for (int vCount : {0, 1, 0, 2}) Active_Entity_Award.push_back(Egg("战小飞", Kind::Default, vCount));
    for (int vCount : {0, 1, 2}) Active_Entity_Award_SHJ.push_back(Egg("苏苏", Kind::Default, vCount));
    Active_Entity_Store = {
        Item("山海晶石", 1),
        Item("九尾狐之心", 1)->SetMoney("九尾狐之泪", 18),
        Egg("苏苏", Kind::Default, 0)->SetMoney("九尾玉", 60),
        Egg("苏苏", Kind::Default, 1)->SetMoney("九尾玉", 120),
    };
    Active_Egg_Store = {Item("性别药水", 1), Item("遗传天赋药水", 1), Item("遗传技能药水", 1)};
    // Needs UI_Egg_Item_Ind_Item_IDs to be filled already, and must follow the assignment above,
    // which would drop these rows.
    for (const std::string& collar : UI_Egg_Item_Ind_Item_IDs) Active_Egg_Store.push_back(Item(collar, 1));
}
