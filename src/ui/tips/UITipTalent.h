// Offers to roll a monster's main talent anew for one herb. The common herb serves only a monster that has no talent;
// the rare one serves any.
#pragma once

#include "data/Fwd.h"
#include "ui/tips/UITip.h"

class UITipTalent : public UITip {
public:
    using UITip::Init;

    void Bind(engine::Binder& bind) override;
    void Init(const SaveEntityPtr& monster);
    // Shows the chosen herb and how many the player has.
    void Init();
    void OnUse();

private:
    void Choose(int herb);

    Ref<engine::Text> TextHint, TextHead, TextDD;
    Ref<engine::Image> ImageDD;
    Ref<engine::Button> ButtonClose, ButtonStart;
    SaveEntityPtr save;
    int index = 0;  // 0 the common herb, 1 the rare one
    std::string id;
    int Number = 0;
};
