// A stack on the open page of the bag, which only shows itself and passes a tap on to the form.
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
