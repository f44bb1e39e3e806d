// Hands what the window has received to Input and Platform. Touches arrive as the mouse events that SDL makes of them.
#pragma once

#include <chrono>

#include "engine/core/Geometry.h"

namespace engine {

// Waits up to `wait` for the first event if none has come.
void DeliverWindowEvents(Vec2 pixelsPerPoint, std::chrono::milliseconds wait = {});

}  // namespace engine
