// A label at a point of the battle field: experience, stat gains, buffs and the news of a catch.
#pragma once

#include "ui/floating/UIFloatingBase.h"

class UIFloatingText : public UIFloatingBase {
public:
    using UIFloatingBase::Init;

    void Bind(engine::Binder& bind) override;
    // `point` is in the world.
    void Init(Vec2 point, const std::string& value);
    // Rises for `timer` seconds, shrinks away and returns to the pool.
    void Rise(float timer);
    float Y() const { return GetNode().Position().y; }

    Ref<engine::Text> TextHint;

private:
    void QueueBelowOthers();
};
