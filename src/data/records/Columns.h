// The columns of the five record kinds that keep their values in a packet, and the enumerations stored in them.
// A value's name is its key or its text in the record files.
#pragma once

#include <array>

#include "engine/core/Enum.h"

// The columns of a species up to End; after it, the further keys of a saved monster and of buffs.
BOOST_DEFINE_ENUM_CLASS(DataEntityType, UID, ID, Text, Mode, TypeClass, TypeClass2, TypeLevel, TypeEgg, Weight,
                        IsRandom, Volume, HP, Att, Att2, Def, Def2, Speed, TalAdd, AttRepel, Talent, End, Master,
                        TypeGender, Lock, Fear, AttDesire)

// The six stats, in the order in which they are rolled and shown.
inline constexpr std::array EntityStats{DataEntityType::HP,  DataEntityType::Att,  DataEntityType::Att2,
                                        DataEntityType::Def, DataEntityType::Def2, DataEntityType::Speed};

// The position of a column in EntityStats, or -1 if it is no stat.
constexpr int StatIndex(DataEntityType type) {
    if (type < DataEntityType::HP || type > DataEntityType::Speed) return -1;
    return static_cast<int>(type) - static_cast<int>(DataEntityType::HP);
}

// The elements. All means "any" in filters, and End counts the real ones.
enum class DataEntityClassType {
    All = -1,
    None,
    Fire,
    Water,
    Plant,
    Wind,
    Soil,
    Rock,
    Metal,
    Fight,
    Electricity,
    Bug,
    Poison,
    Ice,
    Drak,
    Light,
    Dragon,
    End
};
BOOST_DESCRIBE_ENUM(DataEntityClassType, All, None, Fire, Water, Plant, Wind, Soil, Rock, Metal, Fight, Electricity,
                    Bug, Poison, Ice, Drak, Light, Dragon, End)

// The egg groups, which breeding partners must share.
enum class DataEntityEggType {
    All = -1,
    Mammal,
    Human,
    Plant,
    Insect,
    Elemental,
    Machine,
    Bird,
    Crustacean,
    Reptile,
    Fish,
    Amphibian,
    Dragon,
    End
};
BOOST_DESCRIBE_ENUM(DataEntityEggType, All, Mammal, Human, Plant, Insect, Elemental, Machine, Bird, Crustacean, Reptile,
                    Fish, Amphibian, Dragon, End)

BOOST_DEFINE_ENUM_CLASS(DataEntityGenderType, Man, Woman, None)
BOOST_DEFINE_ENUM_CLASS(DataEntityEvolveType, Level, Item, Talent)

BOOST_DEFINE_ENUM_CLASS(DataSkillType, ID, IDBullet, IDBullet2, Level, TypeClass, TypeAtt, TypeEff, Text, Attack, PP,
                        Aoe, AttRepel, AttTime, AttIntervalue, Number, AddValue, TypeCreate, TypeFlyState, Speed,
                        SpeedR, Guided, GuidedAngle, Distance, DistanceR, OffsetAngle, Time, AddType, AddSpawn, End)
BOOST_DEFINE_ENUM_CLASS(DataAttackType, Physics, Magic, Real)
// Attack shoots. MoveTo strikes at close quarters, MoveUp passes through the target, MoveBack strikes and retreats.
BOOST_DEFINE_ENUM_CLASS(DataEffectType, Attack, Buff, Cure, MoveTo, MoveUp, MoveBack)
// Diffusion is a barrage, and UpDowon falls from the sky.
BOOST_DEFINE_ENUM_CLASS(DataSkillCreateType, None, Forward, Parabola, Diffusion, UpDowon, Point)
// A bullet ends at its first contact, a shell has none in flight, and the last two pierce.
BOOST_DEFINE_ENUM_CLASS(DataSkillFlyStateType, IsTrigger, NoTrigger, TriggerNoDie, TriggerNoDieAndCreate)
// A NoDie hit leaves its target standing.
BOOST_DEFINE_ENUM_CLASS(DataSkillAddType, None, NoDie)

BOOST_DEFINE_ENUM_CLASS(DataSpawnType, ID, Info, Type, Mode, Target, FXCreate, HP, Attack, LifeTime, TriggerInterval,
                        TriggerCount, BoomOnTouch, BoomOnDie, AddValue, End)
BOOST_DEFINE_ENUM_CLASS(DataSpawnKind, Mine, Wall, Totem, Other)
BOOST_DEFINE_ENUM_CLASS(DataSpawnTargetType, Enemy, SelfTeam, All)

BOOST_DEFINE_ENUM_CLASS(DataItemType, UID, ID, Info, Type, Gold, Value, Level, Add, End)
BOOST_DEFINE_ENUM_CLASS(DataItemUseType, Cure, Catch, Skill, Strive, Exp, Entity, Fly, Talent, OtherUse, Other)

BOOST_DEFINE_ENUM_CLASS(DataTalentType, ID, Name, Level, Info, Type, Value, Unique, Target, TypeEff, Add, End)
// The first six are in the order of EntityStats. HPGet1 and HPGet2 steal life on physical and on magic damage.
BOOST_DEFINE_ENUM_CLASS(DataTalentValueType, HP, Att, Att2, Def, Def2, Speed, AttDesire, AttRepel, All, Buff, None,
                        HPGet1, HPGet2, HPGetAll, HitRate, HurtHPTo, HurtAttTo, HurtAtt2To, HurtDefTo, HurtDef2To,
                        HurtSpeedTo)
// The hits that fire a buff talent: None means melee.
BOOST_DEFINE_ENUM_CLASS(DataTalentEffectType, None, Bullet, All)
