// One of the ways on from a floor of the realm. The chosen one is tinted and takes no taps.
#pragma once

#include "data/Fwd.h"
#include "frame/Prelude.h"
#include "ui/Fwd.h"

class UIFormSecret;

class UIFormSecretItem : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;
    void Init(Ref<UIFormSecret> form, const DataSceretItem& option, int position, bool isSelected);
    void OnClick();

private:
    Ref<engine::Image> ImageHead;
    Ref<engine::Text> TextInfo;
    Ref<engine::Button> ButtonSelect;
    Color ColorNormal = Color::White();
    Color ColorSelect{1, 0.8f, 0.4f, 1};
    Ref<UIFormSecret> control;
    int index = 0;
};
