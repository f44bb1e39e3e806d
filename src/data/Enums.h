// Enumerations that the save record or the built-in tables share with the battle and the screens.
// Their numbers are stored in saves and team codes, so values are only ever appended.
#pragma once

#include "engine/core/Enum.h"

// The kind of a map item, and of the stage being played.
BOOST_DEFINE_ENUM_CLASS(LevelType, Combat, Tip, CombatMan, Store, CureCenter, Event, GO, Map, IF, Pvp, Tree, Secret,
                        Egg, Plot, End)

// The sections of the world; each has one level list.
BOOST_DEFINE_ENUM_CLASS(GameSectionType, Land)

// The outcome of a battle.
BOOST_DEFINE_ENUM_CLASS(GameStateType, None, Victory, Defeated, End)

// The priorities that a side can order: attack or keep moving.
BOOST_DEFINE_ENUM_CLASS(PlayerOrderType, Att, Def)

// The kinds of egg and of catch. Boss2 is the king.
BOOST_DEFINE_ENUM_CLASS(SaveItemEntityType, Default, Random, Star, Boss, Boss2, End)

// Add changes a stat, Cure acts at each decision, Class lends an element.
BOOST_DEFINE_ENUM_CLASS(CombatBuffType, Add, Cure, Class)

// The memberships of an egg house.
BOOST_DEFINE_ENUM_CLASS(UIFormEggMemberType, None, Vip, Svip, AdSvip)

// The hatching services of an egg house.
BOOST_DEFINE_ENUM_CLASS(UIFormEggVipType, None, Vip1, Vip2, Vip3)

// The pages of the monster detail form.
BOOST_DEFINE_ENUM_CLASS(UIEntityInfoType, Base, Attribute, Skill)

// The pages of the phone, and the kinds of its subscriptions.
BOOST_DEFINE_ENUM_CLASS(UIPhoneType, Desktop, Egg, EggInfo, Vip)
