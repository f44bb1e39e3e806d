// One slot of the party form. The selected row grows a little, and an empty one is dimmed.
#pragma once

#include "data/Fwd.h"
#include "frame/Prelude.h"
#include "ui/Fwd.h"

class UIFormEntityBag;

class UIFormEntityBagItem : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;

    void Init(UIFormEntityBag& form, SaveEntityPtr monster);
    void Recycle();
    void OnSelect() { ShowLook(1); }
    void OnCancel() { ShowLook(0); }

    const SaveEntityPtr& Save() const { return save; }
    bool IsLock() const;

private:
    void SetState(bool state);
    void ShowLook(int look);
    void OnClick();

    Ref<engine::CanvasGroup> CGroup;
    Ref<engine::Text> TextLevel, TextName, TextSP;
    Ref<engine::Image> ImageIcon, ImageBack;
    Ref<engine::Button> Button;
    Ref<UIPartSlider> SliderHP;
    Ref<Node> TFLock, TFFilled, Rect;
    std::vector<Color> Colors;  // normal, selected
    std::vector<Vec2> Sizes;    // likewise

    Ref<UIFormEntityBag> control;
    SaveEntityPtr save;
};
