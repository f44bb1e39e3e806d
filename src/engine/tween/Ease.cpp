#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Geometry.h"

namespace engine {
namespace {

// After Linear the enumeration lists In, Out and InOut for each of these in turn.
constexpr float (*EaseIns[])(float) = {
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
};
static_assert(1 + 3 * std::size(EaseIns) == EnumEntries<Ease>.size());

}  // namespace

float Eased(Ease ease, float t) {
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
    const int index = static_cast<int>(ease) - 1;
    const auto in = EaseIns[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace engine
