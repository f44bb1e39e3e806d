// The opponents of a map or realm: groups of wild monsters, and trainers.
// Both list species, or with IsCustom the SIDs of template monsters, between spaces.
#pragma once

#include <boost/describe.hpp>
#include <string>
#include <vector>

#include "data/Fwd.h"

struct DataMapEnemy {
    std::vector<std::string> Entitys() const;
    std::vector<int> EntityProbs() const;
    // Each call draws anew.
    int EntityNowIndex() const;
    // Logs an error and answers "" if the weights do not match the species.
    std::string NowEntityID() const;
    // A drawn member, whose level the battle still has to roll; null if there is none. `place` begins the error line.
    SaveEntityPtr NewEntity(const SaveEntityList& templates, const std::string& place) const;

    int levelMax() const { return level + levelAdd; }
    int levelNow() const;
    int NumberMax() const;
    int NumberNow() const;

    std::string ID;
    bool IsCustom = false;
    std::string EntityStr;
    std::string EntityPropStr;  // one weight for each entry of EntityStr
    int level = 1;
    int levelAdd = 2;
    int Number = 1;
    int NumberAdd = 0;
};
BOOST_DESCRIBE_STRUCT(DataMapEnemy, (), (ID, IsCustom, EntityStr, EntityPropStr, level, levelAdd, Number, NumberAdd))

struct DataMapNPC {
    std::vector<std::string> Entitys() const;
    std::vector<int> Levels() const;
    // The team's average level.
    int Level() const;
    // The prize before the difficulty's factor, and with it.
    int Value() const;
    int GetMoney(int levelNPC) const;

    std::string ID;
    std::string Name = "名字";
    float ValueMul = 1;
    bool IsCustom = false;
    bool IsGoods = false;  // a win also draws the stage's loot table
    std::string EntityStr;
    std::string LevelStr;
    int ValueStrive = 0;  // each member's effort in every stat
    int ValuePP = 100;    // each member's SP
};
BOOST_DESCRIBE_STRUCT(DataMapNPC, (),
                      (ID, Name, ValueMul, IsCustom, IsGoods, EntityStr, LevelStr, ValueStrive, ValuePP))
