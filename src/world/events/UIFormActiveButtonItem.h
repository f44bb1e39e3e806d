// A tab of the events form.
#pragma once

#include "frame/Prelude.h"
#include "ui/Fwd.h"

class UIFormActive;

class UIFormActiveButtonItem : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;
    void Init(Ref<UIFormActive> form, int index);
    void SetSelected(bool isSelected);

private:
    Ref<engine::Text> TextName;
    Ref<engine::Image> ImageBack;
    Ref<engine::Button> ButtonClick;
    Ref<Node> Rect;
    std::vector<Color> Colors;  // the ground and the text of a normal tab; a selected one swaps them
    std::vector<Vec2> Sizes;    // normal, selected
    Ref<UIFormActive> control;
};
