/*
 * Fills the typed copy of a spawn from its record: the base cache first, then the fields read from
 * it, and last those derived from other fields.
 */
#include "data/records/DataSpawn.h"

#include "data/records/DataSkill.h"

void DataCacheSpawn::Refresh(const DataSpawn* spawn) {
    using Column = DataSpawnType;
    Data = spawn;
    // A null spawn resets only Data; the other fields keep the values of the spawn before.
    if (!spawn) return;
    Icon = spawn->Icon;
    ID = spawn->ID;
    IsEntityDefault = spawn->IsEntityDefault();
    DataCache::Refresh(spawn->DP, static_cast<int>(Column::End));

    Text = GetData(Column::Info);
    Mode = GetData(Column::Mode);
    AddValue = GetData(Column::AddValue);
    Type = GetEnum<DataSpawnKind>(Column::Type);
    Target = GetEnum<DataSpawnTargetType>(Column::Target);
    HP = GetDataInt(Column::HP);
    Attack = GetDataInt(Column::Attack);
    TriggerCount = GetDataInt(Column::TriggerCount);
    HPScale = GetDataF(Column::HP) * 0.01f;
    AttackScale = GetDataF(Column::Attack) * 0.01f;
    LifeTime = GetDataF(Column::LifeTime);
    TriggerInterval = GetDataF(Column::TriggerInterval);
    IsBoomOnTouch = GetDataInt(Column::BoomOnTouch) > 0;
    IsBoomOnDie = GetDataInt(Column::BoomOnDie) > 0;
    IsFXCreate = GetDataInt(Column::FXCreate) > 0;
    HasAddValue = DataSpawn::IsAddValue(AddValue);
    // An empty or placeholder Mode, such as "0" or "None", takes the default figure.
    SpawnFigureID = DataSkill::HasConfigValue(Mode) ? Mode : DefaultFigureID;
}
