// A tab of a form with pages: its ground and text swap colours and it grows a little while it is the chosen one.
// Each form's own tab class adds what a tap on it does.
#pragma once

#include "frame/Prelude.h"
#include "ui/Fwd.h"

class TabButton : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;
    void SetSelected(bool isSelected);

protected:
    void OnTap(Action call);

private:
    Ref<engine::Text> TextName;
    Ref<engine::Image> ImageBack;
    Ref<engine::Button> ButtonClick;
    Ref<Node> Rect;
    std::vector<Color> Colors;  // the ground and the text of a normal tab; a chosen one swaps them
    std::vector<Vec2> Sizes;    // normal, chosen
};
