// Anything that the bag can hold. Its ID is its display name, and what Value and Add mean depends on its Type;
// docs/content.md has the table.
#pragma once

#include <vector>

#include "data/records/DataBase.h"

class DataItem : public DataColumns<DataItemType> {
public:
    int UID() const { return GetDataInt(Column::UID); }
    int Gold() const { return GetDataInt(Column::Gold); }
    int Value() const { return GetDataInt(Column::Value); }
    int Level() const { return GetDataInt(Column::Level); }
    const std::string& Text() const { return GetData(Column::Info); }
    const std::string& Add() const { return GetData(Column::Add); }
    DataItemUseType Type() const { return GetType<DataItemUseType>(Column::Type); }

    // Add as a number, as a list and as a stat.
    int AddValue() const { return GetDataInt(Column::Add); }
    std::vector<std::string> Adds() const;
    DataEntityType TypeStrive() const { return GetType<DataEntityType>(Column::Add); }

    // Whether it can go into a quick slot.
    bool IsEquip() const { return Type() == DataItemUseType::Cure || Type() == DataItemUseType::Catch; }

    BOOST_DESCRIBE_CLASS(DataItem, (DataColumns<DataItemType>), (), (), ())
};
