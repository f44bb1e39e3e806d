// The names by which the breeding panel and its cards call talents, skills and stats, and the way its checks refuse.
// Whatever the tables do not name goes by its identifier.
#pragma once

#include <string>

#include "data/records/Columns.h"

namespace breeding {

std::string GetTalentName(const std::string& id);
std::string GetSkillName(const std::string& id);
std::string GetIndName(DataEntityType stat);

// Answers false, after telling the player the reason if `showTip` asks for that.
bool Refuse(const std::string& reason, bool showTip = true);

}  // namespace breeding
