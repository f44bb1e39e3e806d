// A species: its elements, base stats and talents, the skills that it learns and what it evolves into.
// Saved monsters name their species by ID and read their fixed values through it.
#pragma once

#include <vector>

#include "data/records/DataBase.h"

struct DataSkillStudy {
    int Level = 0;
    std::string Skill;
};
BOOST_DESCRIBE_STRUCT(DataSkillStudy, (), (Level, Skill))

struct DataEntityEvolve {
    // Whether the monster has the talent that Value names.
    bool GetTalent(const SaveEntity& save) const;

    int Level = 0;
    DataEntityEvolveType Type = DataEntityEvolveType::Level;
    std::string Value;   // an item's ID or a talent's display name
    std::string Entity;  // the species that it becomes
};
BOOST_DESCRIBE_STRUCT(DataEntityEvolve, (), (Level, Type, Value, Entity))

class DataEntity : public DataColumns<DataEntityType> {
public:
    const std::string& Mode() const { return GetData(Column::Mode); }
    const std::string& Text() const { return GetData(Column::Text); }
    const std::string& TypeLevel() const { return GetData(Column::TypeLevel); }
    // The main talents that it can have, as "id" or "id=weight" between spaces.
    const std::string& Talents() const { return GetData(Column::Talent); }
    int UID() const { return GetDataInt(Column::UID); }
    int Weight() const { return GetDataInt(Column::Weight); }
    int Volume() const { return GetDataInt(Column::Volume); }
    int HP() const { return GetDataInt(Column::HP); }
    int Att() const { return GetDataInt(Column::Att); }
    int Att2() const { return GetDataInt(Column::Att2); }
    int Def() const { return GetDataInt(Column::Def); }
    int Def2() const { return GetDataInt(Column::Def2); }
    int Speed() const { return GetDataInt(Column::Speed); }
    float AttDesire() const { return GetDataF(Column::AttDesire); }
    float AttRepel() const { return GetDataF(Column::AttRepel); }
    DataEntityClassType TypeClass() const { return GetType<DataEntityClassType>(Column::TypeClass); }
    DataEntityClassType TypeClass2() const { return GetType<DataEntityClassType>(Column::TypeClass2); }
    DataEntityEggType TypeEgg() const { return GetType<DataEntityEggType>(Column::TypeEgg); }
    // The stat in which defeating one gives effort.
    DataEntityType TalAdd() const { return GetType<DataEntityType>(Column::TalAdd); }
    // A positive column takes the species out of random draws.
    bool IsRandom() const { return GetDataInt(Column::IsRandom) <= 0; }

    int All() const { return HP() + Att() + Att2() + Def() + Def2() + Speed(); }
    int IndviMax() const;
    int AllScore() const;

    std::string Path() const override { return TagType + "/" + Mode(); }
    const engine::Sprite* GetIcon(bool isStar) const { return isStar ? IconStar : Icon; }

    // A stat at a level, given the monster's individual value and effort in it.
    int GetValue(int level, DataEntityType type, int indiv, int strive) const;
    // The same without the species' base stat.
    int GetValueAdd(int level, DataEntityType type, int indiv, int strive) const;

    const engine::Sprite* IconStar = nullptr;
    std::vector<DataSkillStudy> SkillList;
    std::vector<DataEntityEvolve> EvolveList;

    BOOST_DESCRIBE_CLASS(DataEntity, (DataColumns<DataEntityType>), (IconStar, SkillList, EvolveList), (), ())
};
