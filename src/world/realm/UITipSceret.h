// The entrance to a secret realm, where the player picks a difficulty and pays its fee, or watches an advertisement
// instead. It stays open beneath the run that it starts.
#pragma once

#include "data/Fwd.h"
#include "ui/tips/UITip.h"

class UITipSceret : public UITip {
public:
    using UITip::Init;

    void Bind(engine::Binder& bind) override;
    void Init(const DataMapItem& entrance, const std::string& info);
    void OnSelect(int difficulty);
    void OnStartGame();

private:
    const DataSceret& Realm() const;
    int Fee() const;
    bool CanPay() const;
    void Enter();

    Ref<engine::Text> TextHint, TextHead, TextLevel, TextBuy, TextDD;
    Ref<engine::Image> ImageIcon, ImageDD;
    Ref<engine::Button> ButtonClose, ButtonStart;
    std::vector<Ref<engine::Button>> ButtonSelects;  // by difficulty
    std::vector<Vec2> Sizes;                         // unselected, selected
    std::vector<Color> Colors;                       // likewise
    std::vector<Color> ColorsStart;                  // the fee is held, it is short
    const DataMapItem* node = nullptr;
    int LevelType = 0;  // the chosen difficulty
};
