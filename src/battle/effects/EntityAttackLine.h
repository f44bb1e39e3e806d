// A line of sight, from a weapon or between two points.
#pragma once

#include "frame/Prelude.h"

namespace engine {
class LineRenderer;
}

class EntityAttackLine : public engine::Component {
public:
    // Straight ahead of the weapon.
    void Refresh(const Node& weapon);
    void Refresh(Vec2 start, Vec2 end);
    void Recycle();

    void Bind(engine::Binder& bind) override;

private:
    Ref<engine::LineRenderer> line;
};
