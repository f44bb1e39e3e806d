// One monster's row on the result page: what it earned in the battle, on a bar that fills as the row appears.
#pragma once

#include "data/Fwd.h"
#include "frame/Prelude.h"
#include "ui/Fwd.h"

class UIExpEntity : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;
    void Init(const SaveEntityPtr& save);
    void OnEnabled() override;

private:
    Ref<engine::Image> Head;
    Ref<UIPartSlider> Slider;
    Ref<engine::Text> TextName, TextLevel, TextUP;

    float progBefore = 0, progAfter = 0;
};
