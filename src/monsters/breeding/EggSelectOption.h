// One entry of a breeding lock: what it fixes in the child, which parent that comes from, and the item that it costs.
// The first entry of every lock is free and fixes nothing.
#pragma once

#include <string>

#include "data/records/Columns.h"
#include "data/records/DataItem.h"

struct EggSelectOption {
    static EggSelectOption Free(const std::string& text) { return {.Text = text, .IsFree = true}; }
    static EggSelectOption NewValue(const std::string& text, const std::string& value, const std::string& parentID,
                                    const std::string& itemID) {
        return {.Text = text, .Value = value, .ParentID = parentID, .ItemID = itemID};
    }
    static EggSelectOption NewGender(const std::string& text, DataEntityGenderType gender, const std::string& itemID) {
        return {.Text = text, .ItemID = itemID, .Gender = gender};
    }
    static EggSelectOption NewInd(const std::string& text, DataEntityType type, const DataItem* item) {
        return {.Text = text, .ItemID = item ? item->ID : "", .Item = item, .IndType = type};
    }

    std::string Text{};
    std::string Value{};     // a talent or a skill
    std::string ParentID{};  // a species
    std::string ItemID{};
    const DataItem* Item = nullptr;  // of a stat's entry only
    bool IsFree = false;
    DataEntityGenderType Gender = DataEntityGenderType::None;
    DataEntityType IndType = DataEntityType::End;
};
