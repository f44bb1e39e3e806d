// A button whose order costs SP. It can be pressed once the player's monster has enough, and until then it is pale, and
// a shade covers the share that is missing.
#pragma once

#include "frame/Prelude.h"
#include "ui/Fwd.h"

class UIOptionCostItem : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;

protected:
    // Each frame. Answers false, with the button wholly shaded, if no monster is there to pay.
    bool ShowReadiness(float cost);

    Ref<engine::Button> Button;
    Ref<engine::Text> TextName, TextInfo;

private:
    void SetReady(bool isReady);

    Ref<engine::CanvasGroup> group;
    Ref<engine::Image> ImageCD;
};
