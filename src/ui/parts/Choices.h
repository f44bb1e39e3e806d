// Showing which of a row of buttons, such as tabs or difficulties, is the chosen one.
#pragma once

#include "frame/Prelude.h"
#include "ui/Fwd.h"

namespace choices {

// Both lists hold the idle look and then the chosen one. The colour goes to each button's own image.
void Mark(const std::vector<Ref<engine::Button>>& buttons, int chosen, const std::vector<Color>& colors,
          const std::vector<Vec2>& sizes = {});

}  // namespace choices
