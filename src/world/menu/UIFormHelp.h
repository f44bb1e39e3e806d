// The help pages behind their tabs. The pages themselves are written in the form's template.
#pragma once

#include "ui/forms/UIFormFloatCall.h"
#include "world/TabButton.h"

class UIFormHelp;

// A tab. The chosen one is larger and swaps its two colours.
class UIFormHelpButtonItem : public TabButton {
public:
    void Init(Ref<UIFormHelp> form, int index);
    void OnClick() { SetSelected(true); }
    void OnCancel() { SetSelected(false); }
    void Recycle() { OnCancel(); }

private:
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
