// Targets that name a node through the game's own classes: "Class", "Class[n]", "Class.Field[n].Field" and so on.
// "@Name" in place of the class is a node of that name.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/scene/Node.h"

namespace playtest {

// Empty if nothing of that class is shown or the index is too large. Throws if the class has no such field.
engine::Ref<engine::Node> FollowPath(std::string_view path);
// A path for each node that a shown component has in a field.
std::unordered_map<const engine::Node*, std::string> PathsOfBoundNodes();

}  // namespace playtest
