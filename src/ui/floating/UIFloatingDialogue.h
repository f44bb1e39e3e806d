// A speech bubble over the battle field. Its line is typed in, and it goes after a short while of game time, finished
// or not.
#pragma once

#include "ui/floating/UIFloatingBase.h"

class UIFloatingDialogue : public UIFloatingBase {
public:
    using UIFloatingBase::Init;

    void Bind(engine::Binder& bind) override;
    // `point` is in the world; lines hold `length` characters.
    void Init(Vec2 point, const std::string& str, int length);

private:
    Ref<engine::Text> TextHint;
    Vec2 speaker{0};
};
