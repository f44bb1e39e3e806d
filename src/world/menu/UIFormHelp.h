// The help pages behind their tabs. The pages themselves are written in the form's template.
#pragma once

#include "ui/forms/UIFormFloatCall.h"

class UIFormHelp;

// A tab. The chosen one is larger and swaps its two colours.
class UIFormHelpButtonItem : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;
    void Init(Ref<UIFormHelp> form, int index);
    void OnClick() { SetLook(true); }
    void OnCancel() { SetLook(false); }
    void Recycle() { OnCancel(); }

private:
    void SetLook(bool isChosen);

    Ref<engine::Text> TextName;
    Ref<engine::Image> ImageBack;
    Ref<engine::Button> ButtonClick;
    Ref<Node> Rect;
    std::vector<Color> Colors;
    std::vector<Vec2> Sizes;  // normal and chosen
    Ref<UIFormHelp> control;
};

class UIFormHelp : public UIFormFloatCall {
public:
    void Bind(engine::Binder& bind) override;
    void OnCreated() override;
    void Init() override;
    void OnClose() override;

    void OnClick(int type);

private:
    std::vector<Ref<UIFormHelpButtonItem>> PageItems;
    std::vector<Ref<Node>> PageTFs;
    Ref<engine::Button> ButtonClose2;
};
