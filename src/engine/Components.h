// Lets templates use the engine's own components. The Application does this; a test without one calls it itself.
#pragma once

namespace engine {

void RegisterEngineComponents();

}  // namespace engine
