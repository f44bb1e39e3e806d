// The confirmation and choice dialogue: a message and one button for each option. It can stop the game clock while it
// is open. An option closes the dialogue first and then acts, so it may open another.
#pragma once

#include "frame/helpers/EntityPoolControl.h"
#include "ui/UISystem.h"
#include "ui/tips/UITip.h"

class UITipSelect : public UITip {
public:
    using UITip::Init;

    void Bind(engine::Binder& bind) override;
    void OnFrame() override { HoldClock(); }
    void Init(UIFloatTFType type, bool pauses);
    virtual void Init(const std::string& text, const std::vector<UISelectData>& options, const std::string& head,
                      bool isClose, bool pauses);
    // Shows the button and has it act and then close the dialogue.
    void AddButton(Ref<engine::Button> button, Action act);
    virtual std::vector<UISelectData> GetList() const { return {}; }
    // Starts the clock only if it would be running but for this dialogue.
    void OnClose() override;

private:
    void HoldClock();
    Ref<engine::Button> AddOption(const std::string& label);

    Ref<engine::Text> TextHint, TextInfo;
    Ref<engine::Button> ButtonClose;
    Ref<Node> Pref;
    const Sprite* MainSkin = nullptr;  // sets the first option apart
    Color MainColor;
    EntityPoolControl epc;
    bool isPause = false;
    bool isHoldingClock = false;  // it was this showing that stopped it
};
