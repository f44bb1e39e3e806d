// The things that happen on a map besides battles: random events with their answers, and the chain of main tasks.
// Both name stages, items and templates by identifier.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Enum.h"

BOOST_DEFINE_ENUM_CLASS(DataMapEventType, None, Item, Entity, Gold, Combat)

struct DataMapEventItem {
    bool IsItem() const { return Type == DataMapEventType::Item; }
    bool IsEntity() const { return Type == DataMapEventType::Entity; }
    bool IsGold() const { return Type == DataMapEventType::Gold; }
    bool IsCombat() const { return Type == DataMapEventType::Combat; }

    // All of these throw if the values that they read are missing or unreadable.
    std::string ValueItem() const { return Values.at(0); }
    int ValueNumber() const;
    // A template's SID, an amount of money and a stage's ID, each drawn from Values.
    std::string ValueEntity() const { return RandomValue(); }
    std::string ValueGold() const { return RandomValue(); }
    std::string ValueCombat() const { return RandomValue(); }

    DataMapEventType Type = DataMapEventType::None;
    std::string Button = "确定";
    std::string Info = "奖励了";
    std::vector<std::string> Values;

private:
    std::string RandomValue() const;
};
BOOST_DESCRIBE_STRUCT(DataMapEventItem, (), (Type, Button, Info, Values))

struct DataMapEvent {
    std::string ID;
    std::string Title = "标题";
    bool IsPublic = true;  // may be drawn as the map's general event
    int Odds = 10;
    std::string Info = "描述";
    std::vector<DataMapEventItem> Choose;
};
BOOST_DESCRIBE_STRUCT(DataMapEvent, (), (ID, Title, IsPublic, Odds, Info, Choose))

BOOST_DEFINE_ENUM_CLASS(DataMapTaskType, Go, Event, Combat)

struct DataMapTask {
    bool IsGo() const { return Type == DataMapTaskType::Go; }
    bool IsEvent() const { return Type == DataMapTaskType::Event; }
    bool IsCombat() const { return Type == DataMapTaskType::Combat; }

    std::string ID;
    DataMapTaskType Type = DataMapTaskType::Go;
    std::string Info;
    std::string Value;  // the node to reach, or the stage to visit or beat
};
BOOST_DESCRIBE_STRUCT(DataMapTask, (), (ID, Type, Info, Value))
