// A panel of seven order buttons at a point of the battle field. Choosing one of the two attack types closes it;
// fighters move by themselves, so the moving and removing buttons have no effect.
#pragma once

#include "ui/floating/UIFloatingBase.h"

class UIFloatingOperation : public UIFloatingBase {
public:
    using UIFloatingBase::Init;

    void Bind(engine::Binder& bind) override;
    // `point` is in the world.
    void Init(Vec2 point);

    void OnSetAtttackType(int /*type*/) { Push(); }
    void OnMove(int /*type*/) {}
    void OnRemove() {}
    void RefreshState() {}

private:
    std::vector<Ref<engine::Button>> Buttons;
};
