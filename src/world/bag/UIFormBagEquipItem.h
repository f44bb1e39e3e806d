// One of the bag's five quick slots, which battles draw from. It shows its item while the bag holds any.
#pragma once

#include "data/Fwd.h"
#include "frame/Prelude.h"
#include "ui/Fwd.h"

class UIFormBag;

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
