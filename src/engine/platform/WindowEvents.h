// Hands what the window has received to Input and Platform. Touches arrive as the mouse events that SDL makes of them.
#pragma once

#include "engine/core/Geometry.h"

namespace engine {

void DeliverWindowEvents(Vec2 pixelsPerPoint);

}  // namespace engine
