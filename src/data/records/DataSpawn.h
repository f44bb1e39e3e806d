// Something that a skill leaves standing on the field: a trap, a wall or a totem.
// The battle reads it from the typed copy, DataCacheSpawn.
#pragma once

#include "data/records/DataBase.h"
#include "data/records/DataCache.h"

// Reads a spawn's columns by name, converting the text at each call, which suits occasional use
// rather than the battle loop.
class DataSpawn : public DataColumns<DataSpawnType> {
public:
    const std::string& Text() const { return GetData(Column::Info); }
    const std::string& Mode() const { return GetData(Column::Mode); }
    const std::string& AddValue() const { return GetData(Column::AddValue); }
    int HP() const { return GetDataInt(Column::HP); }
    int Attack() const { return GetDataInt(Column::Attack); }
    int TriggerCount() const { return GetDataInt(Column::TriggerCount); }
    float LifeTime() const { return GetDataF(Column::LifeTime); }
    float TriggerInterval() const { return GetDataF(Column::TriggerInterval); }
    DataSpawnKind Type() const { return GetType<DataSpawnKind>(Column::Type); }
    DataSpawnTargetType Target() const { return GetType<DataSpawnTargetType>(Column::Target); }

    // Takes the column as a percentage, so 150 gives 1.5, while HP() gives the same column as the
    // whole number 150.
    float HPScale() const { return GetDataF(Column::HP) * 0.01f; }
    float AttackScale() const { return GetDataF(Column::Attack) * 0.01f; }
    // Whether a point skill that leaves it still shows its own effect.
    bool IsFXCreate() const { return GetDataInt(Column::FXCreate) > 0; }
    // Any number above 0 switches it on; 0 and negative numbers leave it off.
    bool IsBoomOnTouch() const { return GetDataInt(Column::BoomOnTouch) > 0; }
    bool IsBoomOnDie() const { return GetDataInt(Column::BoomOnDie) > 0; }
    bool HasAddValue() const { return IsAddValue(AddValue()); }
    // Needs at least four characters, so "a=1" is not counted as a value and "a=10" is. No "=" is
    // looked for, unlike in DataSkill::IsBuffValue.
    static bool IsAddValue(std::string_view text) { return engine::CharacterCount(text) > 3; }
    // The column as written; only DataCacheSpawn replaces a placeholder with the default figure.
    const std::string& SpawnFigureID() const { return Mode(); }

    BOOST_DESCRIBE_CLASS(DataSpawn, (DataColumns<DataSpawnType>), (), (), ())
};

// Holds the columns as plain fields, which stay as they were at the last Refresh even if the
// record changes.
class DataCacheSpawn : public DataCache<DataSpawnType> {
public:
    static constexpr const char* DefaultFigureID = "默认";

    void Refresh(const DataSpawn* spawn);

    // Not owned, so the record must outlive its use here. Null until Refresh is given a spawn.
    const DataSpawn* Data = nullptr;
    const engine::Sprite* Icon = nullptr;
    std::string ID, Text, AddValue, Mode, SpawnFigureID;
    DataSpawnKind Type{};
    DataSpawnTargetType Target{};
    int HP = 0, Attack = 0, TriggerCount = 0;
    // The two scales are the HP and Attack columns divided by 100.
    float HPScale = 0, AttackScale = 0, LifeTime = 0, TriggerInterval = 0;
    bool IsBoomOnTouch = false, IsBoomOnDie = false, IsFXCreate = false, HasAddValue = false, IsEntityDefault = false;
};
