// The easing curves of tweens and animations.
#pragma once

#include "engine/core/Enum.h"

namespace engine {

BOOST_DEFINE_ENUM_CLASS(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
                        InOutCubic, InQuart, OutQuart, InOutQuart, InBack, OutBack, InOutBack)

// Maps 0 to 0 and 1 to 1.
float Eased(Ease ease, float t);

}  // namespace engine
