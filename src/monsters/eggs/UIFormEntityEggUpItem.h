// The card of one membership tier: what it gives, what it costs and the button that buys or renews it.
#pragma once

#include "data/Enums.h"
#include "frame/Prelude.h"
#include "ui/Fwd.h"

class UIFormEntityEggUp;

class UIFormEntityEggUpItem : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;
    void Init(Ref<UIFormEntityEggUp> panel, UIFormEggMemberType tier);

private:
    void InitInfo();
    void InitButton();
    void OnBuy();

    Ref<engine::Text> TextName, TextInfo, TextValue, TextBuy;
    Ref<engine::Button> ButtonBuy;
    Ref<Node> TFNow;  // marks the tier whose terms apply
    Ref<UIFormEntityEggUp> control;
    UIFormEggMemberType type = UIFormEggMemberType::None;
};
