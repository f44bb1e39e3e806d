// A secret realm: the length and fees of a run, the options that its floors offer, and what those refer to.
// A lookup that misses shows a developer tip and answers the first entry; it throws if there is none.
#pragma once

#include <vector>

#include "data/records/DataBase.h"
#include "data/records/DataGoods.h"
#include "data/records/DataMapEnemy.h"

// Main is a fixed battle floor, Bag a camp, and Add a fork after which the enemies are stronger.
BOOST_DEFINE_ENUM_CLASS(SceretType, Main, Combat, Cure, Bag, Add)

struct DataSceretItem {
    bool IsMain() const { return Type == SceretType::Main; }
    bool IsBattle() const { return IsMain() || Type == SceretType::Combat; }
    bool IsRandom() const { return !IsMain(); }
    bool IsAdd() const { return Type == SceretType::Add; }
    // Realm monsters can never be caught, and always follow the party's level.
    bool IsCacth() const { return false; }
    bool IsLevel() const { return true; }

    const engine::Sprite* Icon = nullptr;
    std::string ID = "def";
    std::string Name = "关卡名";
    SceretType Type = SceretType::Main;
    int Level = -1;      // the floor of a Main option; -1 puts any other into the random pool
    std::string Combat;  // its encounter group
    std::string Good;    // its loot table
    int Odds = 10;
    int LevelAdd = 0;  // the run's new bonus to enemy levels
};
BOOST_DESCRIBE_STRUCT(DataSceretItem, (), (Icon, ID, Name, Type, Level, Combat, Good, Odds, LevelAdd))

class DataSceret : public DataBase {
public:
    const DataMapEnemy* GetEnemy(const std::string& id) const;
    const DataSceretItem* GetItem(const std::string& id) const;
    const DataStore* GetStore(const std::string& id) const;
    const DataGoods* GetGoods(const std::string& id, const std::string& tag) const;
    // Both answer a copy.
    SaveEntityPtr GetEntity(const std::string& sid) const;
    SaveEntityPtr GetEntity(const SaveEntityPtr& save) const;

    // The option chosen on the current floor of the running realm.
    const DataSceretItem* Now() const;
    const DataMapEnemy* NowEnemy() const { return GetEnemy(Now()->Combat); }
    std::string NowEntityID() const { return NowEnemy()->NowEntityID(); }
    // One monster of the current floor.
    SaveEntityPtr EntityDataRandom() const;

    int LevelCount = 30;
    std::string LevelMoney = "灵力碎片";
    std::vector<int> LevelValues{2000, 20000, 180000};   // the fee by difficulty
    std::vector<float> LevelCounts{0.8f, 0.15f, 0.05f};  // the chances of one, two and three options
    std::vector<DataGoods> Goods;
    std::vector<DataMapEnemy> Enemys;
    SaveEntityList Entitys;
    std::vector<DataStore> Stores;
    std::vector<DataSceretItem> Items;

    BOOST_DESCRIBE_CLASS(DataSceret, (DataBase),
                         (LevelCount, LevelMoney, LevelValues, LevelCounts, Goods, Enemys, Entitys, Stores, Items), (),
                         ())
};
