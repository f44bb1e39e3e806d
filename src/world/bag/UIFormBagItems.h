// The two kinds of cell in the bag: a stack on the open page, and one of the quick slots that battles draw from.
// Both only show their record and pass a tap on to the form.
#pragma once

#include "data/Fwd.h"
#include "frame/Prelude.h"
#include "ui/Fwd.h"

class UIFormBag;

class UIFormBagItem : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;
    void Init(Ref<UIFormBag> form, SaveItemPtr stack);
    void SetSelected(bool isSelected);

    SaveItemPtr save;

private:
    Ref<UIPartEntityItem> PartEItem;
    Ref<engine::Image> ImageBack;
    Ref<engine::Button> Button;
    std::vector<Color> Colors;  // normal, selected
    Ref<UIFormBag> control;
};

class UIFormBagEquipItem : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;
    void Init(Ref<UIFormBag> form, SaveBagItemPtr slot);
    void Refresh();
    void OnClick();

private:
    Ref<engine::Image> ImageHead, ImageBack;
    Ref<engine::Text> TextNumber;
    Ref<engine::Button> Button;
    std::vector<Color> Colors;  // empty, filled
    Ref<UIFormBag> control;
    SaveBagItemPtr Data;
};
