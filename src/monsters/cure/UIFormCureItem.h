// One party slot of the cure form, whose HP bar fills before the player's eyes when it is healed.
#pragma once

#include "data/Fwd.h"
#include "engine/tween/Tween.h"
#include "frame/Prelude.h"
#include "ui/Fwd.h"

class UIFormCure;

class UIFormCureItem : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;

    void Init(UIFormCure& form, SaveEntityPtr monster);
    // Empties the slot, and stops its healing where it is.
    void Recycle();
    // The normal look; `state` is whether it takes taps.
    void OnCancel(bool state);
    // Shows the healing that has just been done. An empty slot has none to show.
    void OnSelect();

    SaveEntityPtr save;

private:
    void SetState(bool state);
    void OnClick();

    Ref<engine::Text> TextLevel, TextName, TextSP;
    Ref<engine::Image> ImageIcon, ImageBack;
    Ref<UIPartSlider> SliderHP;
    Ref<engine::Button> Button;
    Ref<Node> Rect;
    std::vector<Color> Colors;  // normal, healing
    engine::Event<> OnHeal;     // the template's sparkle

    Ref<UIFormCure> control;
    engine::Tween seq;
};
