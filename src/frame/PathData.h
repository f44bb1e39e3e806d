// The resource paths of everything that the game loads by name. The object pool is keyed by the same paths.
#pragma once

#include <string>

#include "engine/core/Enum.h"

// The kinds of configuration record, and their folders below "Data/".
BOOST_DEFINE_ENUM_CLASS(DataType, Entity, Skill, Spawn, Item, Level, Talent, Map, Sceret, Plot)
// The kinds of effect, and their folders below "FX/".
BOOST_DEFINE_ENUM_CLASS(CombatFxType, Die, Shoot, HitBarrier, HitEntity, Buff, Bullet, BuildAnim, Spawn, Other)
BOOST_DEFINE_ENUM_CLASS(EntityType, Entity)

struct PathData {
    using Name = const std::string&;

    // Files rather than resources: beside the program, among its assets, and in the player's data folder.
    static std::string GetApplicationPath(Name name);
    static std::string GetAssetPath(Name name);
    static std::string GetPersistentPath(Name name);

    // Where an author's bundles of content go.
    struct _ABData {
        static std::string OutModPath() { return GetApplicationPath("ModOut/"); }
        static std::string GetABPathOfEditor(Name name) { return OutModPath() + name + ".mod"; }
    };

    struct _Data {
        static std::string Path(DataType type) { return GetPath(engine::EnumName(type)); }
        static std::string GetPath(Name name) { return "Data/" + name; }
        static std::string GetPath(Name name, DataType type) { return Path(type) + "/" + name; }
    };

    struct _Entity {
        static std::string GetPath(Name name) { return "Entity/" + name; }
        static std::string GetPath(Name name, EntityType type) { return GetPath(engine::EnumName(type) + "/" + name); }
        static std::string GetDiePath(Name name, EntityType type) { return GetPath(name, type); }
        static std::string GetSpawnPath(Name name) { return GetPath("Spawn/" + name); }
    };

    struct _Attack {
        static std::string GetBulletPath(Name name) { return "Bullet/" + name; }
        static std::string GetSkillPath(Name name) { return "Skill/" + name; }
    };

    struct _FX {
        static std::string GetPath(Name name) { return "FX/" + name; }
        static std::string GetPath(CombatFxType fx, Name name) { return GetPath(engine::EnumName(fx) + "/" + name); }
    };

    // Forms are "UI/Form/" and tips "UI/Tip/" followed by their class name.
    static std::string UI_GetPath(Name name) { return "UI/" + name; }
    static std::string UI_GetSpritePath(Name name) { return UI_GetPath("Sprite/" + name); }

    struct _Audio {
        static std::string GetPath(Name name) { return "Audio/" + name; }
    };
};
