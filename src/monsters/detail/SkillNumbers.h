// A skill's numbers in words, for the player who wants to know exactly how it behaves.
#pragma once

#include <string>
#include <vector>

class DataSkill;

// Five blocks of lines: the blow, its flight, its buffs, what it leaves on the field, and that thing's buffs.
// The last three are empty where there is nothing to tell.
std::vector<std::string> SkillNumbers(const DataSkill& skill);
