// The names by which the breeding panel and its cards call the stats, and the way its checks refuse.
#pragma once

#include <string>

#include "data/records/Columns.h"

namespace breeding {

std::string GetIndName(DataEntityType stat);

// Answers false, after telling the player the reason if `showTip` asks for that.
bool Refuse(const std::string& reason, bool showTip = true);

}  // namespace breeding
