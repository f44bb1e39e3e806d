// A passive trait of a monster: a change to a stat, life steal, or a buff that fires when it is hit.
// Its Level is a rarity tier that weighs it in the random roll, from which unique talents are left out.
#pragma once

#include "data/records/DataBase.h"

class DataTalent : public DataColumns<DataTalentType> {
public:
    int Level() const { return GetDataInt(Column::Level); }
    float Value() const { return GetDataF(Column::Value); }
    const std::string& Add() const { return GetData(Column::Add); }
    const std::string& Text() const { return GetData(Column::Info); }
    DataTalentValueType TypeValue() const { return GetType<DataTalentValueType>(Column::Type); }
    DataTalentEffectType TypeEff() const { return GetType<DataTalentEffectType>(Column::TypeEff); }
    bool IsUnique() const { return GetDataInt(Column::Unique) == 1; }
    // Whether its buff goes to its holder rather than to the attacker.
    bool IsSelf() const { return GetDataInt(Column::Target) == 0; }

    // Value in whole percent, and as a coloured text.
    float Value2() const;
    std::string ValueStr() const;

    using DataColumns::GetType;
    // Whether it changes this stat.
    bool GetType(DataEntityType type) const;

    BOOST_DESCRIBE_CLASS(DataTalent, (DataColumns<DataTalentType>), (), (), ())
};
