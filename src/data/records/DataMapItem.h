// A place on a map: either a node that the player walks on, or a stage offered at one.
// What its Values hold depends on its Type, and the Value... functions read them accordingly.
#pragma once

#include <string>
#include <vector>

#include "data/Enums.h"
#include "engine/resources/Resources.h"

struct DataMapItem {
    static constexpr int DirectionCount = 4;

    bool IsEnemy() const { return Type == LevelType::Combat; }
    bool IsNPC() const { return Type == LevelType::CombatMan; }
    bool IsCombat() const { return IsEnemy() || IsNPC(); }
    bool IsMap() const { return Type == LevelType::Map; }
    bool IsGo() const { return Type == LevelType::GO; }
    bool IsIF() const { return Type == LevelType::IF; }
    bool IsTree() const { return Type == LevelType::Tree; }
    bool IsSceret() const { return Type == LevelType::Secret; }
    bool IsEgg() const { return Type == LevelType::Egg; }
    bool IsPlot() const { return Type == LevelType::Plot; }

    // Both answer "" where there is no value.
    std::string GetValue(int index) const;
    std::string GetRandomValue() const;

    // The encounter group for the present part of the day.
    std::string ValueEnemy() const;
    std::string ValueNPC() const { return GetRandomValue(); }
    std::string ValueStore() const { return GetRandomValue(); }
    std::string ValueEvent() const { return GetRandomValue(); }
    std::string ValueTree() const { return GetValue(0); }
    // The days until the tree bears again.
    int ValueTreeTime() const;
    std::string ValueIF() const { return GetValue(0); }
    std::string ValueMapID() const { return GetValue(0); }
    std::string ValueMapNodeID() const { return GetValue(1); }
    std::string ValueSceretID() const { return GetValue(0); }
    std::string ValueEggHouseID() const;
    // Throws if there is no value.
    std::string ValuePlot() const { return Values.at(0); }

    // The chance of a wild encounter on arrival.
    float CombatOdds() const;

    const engine::Sprite* Icon = nullptr;
    std::string ID;
    std::string Name = "名字";
    LevelType Type = LevelType::GO;
    std::vector<std::string> Nodes = std::vector<std::string>(DirectionCount);  // left, up, down, right
    std::vector<std::string> Values;
    float CombatOdd = 1;
    bool IsClear = false;     // a trainer who cannot be declined until beaten
    bool IsTaskShow = false;  // offered only while the current task targets it
    std::string Info;
    std::string Goods;  // its loot table; the map's first if empty
};
BOOST_DESCRIBE_STRUCT(DataMapItem, (),
                      (Icon, ID, Name, Type, Nodes, Values, CombatOdd, IsClear, IsTaskShow, Info, Goods))
