/*
 * Works out a skill's shown power and its flags, and fills the typed copy of its columns.
 * DataSkill goes back to the column text at each call, while DataCacheSkill keeps what Refresh
 * read, so a later change to the record needs another Refresh.
 */
#include "data/records/DataSkill.h"

#include "frame/helpers/Mathc.h"

namespace {

int PowerShown(float attackColumn, int hits) {
    // The column is in percent: 45 with 3 hits gives 0.45 * 3 * 100, which is 135.
    return Mathc::RoundInt(attackColumn * 0.01f * static_cast<float>(hits) * 100.0f, 0);
}

}  // namespace

bool DataSkill::HasConfigValue(std::string_view text) {
    const std::string_view id = engine::Trim(text);
    // Placeholder words count as no identifier. They are compared after trimming and with case, so
    // " None " names nothing but "none" does.
    return !id.empty() && id != "0" && id != "None" && id != "Default" && id != "默认";
}

bool DataSkill::CanKill() const {
    if (TypeEff() == DataEffectType::Buff || TypeEff() == DataEffectType::Cure) return false;
    // Zero power rules a skill out only if it also leaves a spawn.
    return AddType() != DataSkillAddType::NoDie && (!HasAddSpawn() || Attack() > 0);
}

int DataSkill::AttackInfo() const {
    return PowerShown(GetDataF(Column::Attack), 1);
}

int DataSkill::AttackSumInfo() const {
    return PowerShown(GetDataF(Column::Attack), Number());
}

void DataCacheSkill::Refresh(const DataSkill* skill) {
    using Column = DataSkillType;
    Data = skill;
    Icon = skill->Icon;
    ID = skill->ID;
    // Must come before the reads below, which take their values from the base cache.
    DataCache::Refresh(skill->DP, ToInt(Column::End));

    IDBullet = GetData(Column::IDBullet);
    IDBullet2 = GetData(Column::IDBullet2);
    Text = GetData(Column::Text);
    AddValue = GetData(Column::AddValue);
    AddSpawn = GetData(Column::AddSpawn);
    Level = GetDataInt(Column::Level);
    PP = GetDataInt(Column::PP);
    Number = GetDataInt(Column::Number);
    Aoe = GetDataF(Column::Aoe);
    AttRepel = GetDataF(Column::AttRepel);
    AttTime = GetDataF(Column::AttTime);
    AttIntervalue = GetDataF(Column::AttIntervalue);
    Speed = GetDataF(Column::Speed);
    SpeedR = GetDataF(Column::SpeedR);
    Guided = GetDataF(Column::Guided);
    GuidedAngle = GetDataF(Column::GuidedAngle);
    Distance = GetDataF(Column::Distance);
    DistanceR = GetDataF(Column::DistanceR);
    OffsetAngle = GetDataF(Column::OffsetAngle);
    Time = GetDataF(Column::Time);
    TypeClass = GetEnum<DataEntityClassType>(Column::TypeClass);
    TypeAtt = GetEnum<DataAttackType>(Column::TypeAtt);
    TypeEff = GetEnum<DataEffectType>(Column::TypeEff);
    TypeCreate = GetEnum<DataSkillCreateType>(Column::TypeCreate);
    TypeFlyState = GetEnum<DataSkillFlyStateType>(Column::TypeFlyState);
    AddType = GetEnum<DataSkillAddType>(Column::AddType);

    Attack = GetDataF(Column::Attack) * 0.01f;
    // GuidedAngle adds a percentage: a Distance of 10 with a GuidedAngle of 50 gives 10 * 1.5 =
    // 15. Both fields must be set by now.
    DistanceValue = Distance * (GuidedAngle * 0.01f + 1.0f);
    AttackRange = OffsetAngle;
    // Passes the raw column, since PowerShown scales by 0.01 itself and the Attack field is
    // already scaled.
    AttackSumInfo = PowerShown(GetDataF(Column::Attack), Number);
    AttackInfo = PowerShown(GetDataF(Column::Attack), 1);
    IsBuff = DataSkill::IsBuffValue(AddValue);
    HasAddSpawn = DataSkill::HasConfigValue(AddSpawn);
    IsEffDef = TypeEff == DataEffectType::Attack;
}
