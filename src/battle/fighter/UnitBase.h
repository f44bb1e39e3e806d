// What monsters and area spawns have in common: they stand on the field and are stepped by their system.
#pragma once

#include "battle/BattleTypes.h"

class UnitBase : public engine::Component {
public:
    virtual void Init() { IsControl = true; }
    // One game step.
    virtual void VSMove() {}
    // One frame.
    virtual void VSMoveUpdate() {}

    Vec2 Position() const { return GetNode().Position(); }

    // False while it is held by a gourd, and after it has left the field.
    bool IsControl = false;
};
