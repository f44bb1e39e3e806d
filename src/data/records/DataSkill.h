// A skill: its element, power and cost, how it flies or strikes, and the buff and the spawn that it leaves.
// docs/content.md explains the columns. The battle reads them from the typed copy, DataCacheSkill.
#pragma once

#include "data/records/DataBase.h"
#include "data/records/DataCache.h"

class DataSkill : public DataColumns<DataSkillType> {
public:
    static bool IsBuffValue(std::string_view text) { return text.find('=') != std::string_view::npos; }
    // Whether an optional identifier names anything.
    static bool HasConfigValue(std::string_view text);

    const std::string& IDBullet() const { return GetData(Column::IDBullet); }
    const std::string& IDBullet2() const { return GetData(Column::IDBullet2); }
    const std::string& Text() const { return GetData(Column::Text); }
    const std::string& AddValue() const { return GetData(Column::AddValue); }
    const std::string& AddSpawn() const { return GetData(Column::AddSpawn); }
    int Level() const { return GetDataInt(Column::Level); }
    int PP() const { return GetDataInt(Column::PP); }
    int Number() const { return GetDataInt(Column::Number); }
    float Aoe() const { return GetDataF(Column::Aoe); }
    float AttRepel() const { return GetDataF(Column::AttRepel); }
    float AttTime() const { return GetDataF(Column::AttTime); }
    float AttIntervalue() const { return GetDataF(Column::AttIntervalue); }
    float Speed() const { return GetDataF(Column::Speed); }
    float SpeedR() const { return GetDataF(Column::SpeedR); }
    float Guided() const { return GetDataF(Column::Guided); }
    float GuidedAngle() const { return GetDataF(Column::GuidedAngle); }
    float Distance() const { return GetDataF(Column::Distance); }
    float DistanceR() const { return GetDataF(Column::DistanceR); }
    float OffsetAngle() const { return GetDataF(Column::OffsetAngle); }
    float Time() const { return GetDataF(Column::Time); }
    DataEntityClassType TypeClass() const { return GetType<DataEntityClassType>(Column::TypeClass); }
    DataAttackType TypeAtt() const { return GetType<DataAttackType>(Column::TypeAtt); }
    DataEffectType TypeEff() const { return GetType<DataEffectType>(Column::TypeEff); }
    DataSkillCreateType TypeCreate() const { return GetType<DataSkillCreateType>(Column::TypeCreate); }
    DataSkillFlyStateType TypeFlyState() const { return GetType<DataSkillFlyStateType>(Column::TypeFlyState); }
    DataSkillAddType AddType() const { return GetType<DataSkillAddType>(Column::AddType); }

    // The power as a fraction; the column is in percent.
    float Attack() const { return GetDataF(Column::Attack) / 100.0f; }
    float AttackRange() const { return OffsetAngle(); }
    // The power shown for one hit and for a whole cast, in percent.
    int AttackInfo() const;
    int AttackSumInfo() const;
    bool IsBuff() const { return IsBuffValue(AddValue()); }
    bool HasAddSpawn() const { return HasConfigValue(AddSpawn()); }
    // Whether its own hit can knock out an opponent, so that a monster that knows it can win a battle. A heal, a buff,
    // a skill that only leaves a spawn and a hit that spares its target cannot.
    bool CanKill() const;

    BOOST_DESCRIBE_CLASS(DataSkill, (DataColumns<DataSkillType>), (), (), ())
};

class DataCacheSkill : public DataCache<DataSkillType> {
public:
    void Refresh(const DataSkill* skill);

    const DataSkill* Data = nullptr;
    const engine::Sprite* Icon = nullptr;
    std::string ID, IDBullet, IDBullet2, Text, AddValue, AddSpawn;
    int Level = 0, PP = 0, Number = 0;
    float Attack = 0, Aoe = 0, AttRepel = 0, AttTime = 0, AttIntervalue = 0;
    float Speed = 0, SpeedR = 0, Guided = 0, GuidedAngle = 0;
    float Distance = 0, DistanceR = 0;
    float DistanceValue = 0;  // the range, lengthened by the arc
    float OffsetAngle = 0, Time = 0, AttackRange = 0;
    DataEntityClassType TypeClass{};
    DataAttackType TypeAtt{};
    DataEffectType TypeEff{};
    DataSkillCreateType TypeCreate{};
    DataSkillFlyStateType TypeFlyState{};
    DataSkillAddType AddType{};
    int AttackSumInfo = 0, AttackInfo = 0;
    bool IsBuff = false, HasAddSpawn = false;
    bool IsEffDef = false;  // a projectile attack
};
