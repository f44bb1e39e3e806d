// What an experienced player can tell at a glance: how good a skill is, which monster suits which foe, and which
// supplies are worth carrying. It only reads the save record and the tables.
#pragma once

#include "data/monster/SaveEntity.h"
#include "data/records/DataItem.h"

namespace bot {

SaveEntityList Party();
// The best of the party by Worth, fainted or not.
SaveEntityPtr Strongest();

// Roughly what one cast takes from the foe; 0 for a skill that does no harm by itself.
float Damage(SaveEntity& user, const DataSkill& skill, SaveEntity& foe);
// The same against an ordinary foe of the user's level. Cures, buffs and spawns get a modest flat value.
float SkillWorth(SaveEntity& user, const DataSkill& skill);
// Comparable between monsters of any species and level.
float Worth(SaveEntity& monster);
// How many such foes the monster could beat with the HP that it has left.
float Matchup(SaveEntity& monster, SaveEntity& foe);
// How a monster's elements fare against a team's: its attacks' edge over theirs, 1 when they are even.
float ElementEdge(SaveEntity& monster, const std::vector<const DataEntity*>& team);
// The one to send out first against a team: the strongest, or a partner close behind it whose elements suit better.
SaveEntityPtr LeaderAgainst(const std::vector<const DataEntity*>& team);
// Whether the party would be the better for it.
bool IsWelcome(SaveEntity& newcomer);

// Of these items, the cure or gourd that suits the party's level; null if there is none of that kind.
const DataItem* BestSupply(DataItemUseType kind, const SaveItemList& items);

}  // namespace bot
