// The small interfaces that a control opens above everything else, such as a drop-down's list. Each is a template
// with a Canvas of its own, so no clip or form around the control can hide it.
#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace engine::popup {

enum class Side { Below, Above };

// Throws if there is no such template.
Ref<Node> Open(std::string_view path);
// Empties the handle too.
void Close(Ref<Node>& root);
// Puts a panel on that side of the control, or on the other if only there is room, and keeps it on the screen.
void PlaceBeside(Node& panel, const Node& control, Side preferred);

}  // namespace engine::popup
