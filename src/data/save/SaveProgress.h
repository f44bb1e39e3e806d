// The small records of the save: harvested trees, beaten trainers, event counters and phone memberships.
// Keys are map, node and tree identifiers joined by PlayerSystem::Com.
#pragma once

#include <string>

#include "data/Enums.h"

struct SaveItemTree {
    static SaveItemTree New(std::string id, int day) { return {std::move(id), day}; }

    std::string ID;
    int Day = 0;  // game day of the last harvest
};
BOOST_DESCRIBE_STRUCT(SaveItemTree, (), (ID, Day))

struct SaveItemNPC {
    static SaveItemNPC New(std::string id, int level) { return {std::move(id), level}; }

    std::string ID;
    int Level = 0;  // the highest difficulty beaten
};
BOOST_DESCRIBE_STRUCT(SaveItemNPC, (), (ID, Level))

struct SaveActive {
    static SaveActive New(std::string key, int value) { return {std::move(key), value}; }

    std::string Key;
    int Value = 0;
};
BOOST_DESCRIBE_STRUCT(SaveActive, (), (Key, Value))

class SavePhoneVip {
public:
    static int NowHour();
    int LeftHour() const;
    bool IsActive() const { return LeftHour() > 0; }

    UIPhoneType Type = UIPhoneType::Desktop;
    int ExpireHour = 0;
};
BOOST_DESCRIBE_STRUCT(SavePhoneVip, (), (Type, ExpireHour))
