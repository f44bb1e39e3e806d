/*
 * Shows a two-point line on every refresh and hides it on recycle; the weapon form works out an
 * end 20 units ahead and passes both points on.
 */
#include "battle/effects/EntityAttackLine.h"

#include "engine/render/ShapeRenderers.h"

namespace {

constexpr float SightLength = 20;

}  // namespace

void EntityAttackLine::Bind(engine::Binder& bind) {
    bind("line", line);
}

void EntityAttackLine::Refresh(const Node& weapon) {
    Refresh(weapon.Position(), weapon.Position() + engine::Direction(weapon.Rotation()) * SightLength);
}

void EntityAttackLine::Refresh(Vec2 start, Vec2 end) {
    line->SetPoints({start, end});
    line->SetEnabled(true);
}

void EntityAttackLine::Recycle() {
    line->SetEnabled(false);
}
