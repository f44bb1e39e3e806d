/*
 * Turns each option into a pooled button and registers the same button with UISystem, so a choice
 * made there runs just what a tap runs. OnClose gives the clock back, clears those registrations
 * and only then pushes the dialogue. A pausing dialogue tries to take the clock at opening and
 * again on each frame, because something else may start it meanwhile.
 */
#include "ui/tips/UITipSelect.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/helpers/LocalString.h"
#include "frame/helpers/Mathu.h"

namespace {

// Invokes the button's whole OnClick, so closing and the option's own call both run, in the order
// in which they were added.
Action Click(Ref<engine::Button> button) {
    return {button, [button] { button->OnClick.Invoke(); }};
}

}  // namespace

void UITipSelect::Bind(engine::Binder& bind) {
    UITip::Bind(bind);
    bind("TextHint", TextHint);
    bind("TextInfo", TextInfo);
    bind("ButtonClose", ButtonClose);
    bind("Pref", Pref);
    bind("MainSkin", MainSkin);
    bind("MainColor", MainColor);
}

void UITipSelect::Init(UIFloatTFType type, bool pauses) {
    Init(type);
    isPause = pauses;
    isHoldingClock = false;
    HoldClock();
}

// A dialogue opened during a level-up finds the clock stopped, and the level-up's end would start it behind its back.
void UITipSelect::HoldClock() {
    if (!isPause || !GameSystem::IscGameStart) return;
    isHoldingClock = true;
    GameSystem::StopGame();
}

void UITipSelect::Init(const std::string& text, const std::vector<UISelectData>& options, const std::string& head,
                       bool isClose, bool pauses) {
    Init(UIFloatTFType::Center, pauses);
    TextHint->SetText(LocalString::Get(head));
    TextInfo->SetText(LocalString::Get(text));

    epc.Reset(Pref);
    UISystem::ClearEventSelect();
    for (const UISelectData& option : options) {
        const auto button = AddOption(option.Info);
        // Goes behind the OnClose that AddOption attached. The clock and UISystem's calls are thus
        // released before the option acts, and a dialogue it opens can claim both.
        button->OnClick.Add(option.Call);
        UISystem::AddCallSelect(Click(button));
    }
    if (isClose) UISystem::AddCallClose(Click(AddOption(LocalString::Get("关闭"))));

    Mathu::AddButton(ButtonClose, {this, &UITipSelect::OnClose});
    Mathu::SetActive(ButtonClose, isClose);
}

Ref<engine::Button> UITipSelect::AddOption(const std::string& label) {
    // Read before Get, which hands out the next button.
    const bool isFirst = epc.Objs.empty();
    const auto button = epc.Get<engine::Button>();
    const auto text = button->GetNode().GetInChildren<engine::Text>();
    text->SetText(label);
    if (isFirst && MainSkin) {
        button->GetNode().Get<engine::Image>()->SetSprite(MainSkin);
        text->SetTint(MainColor);
    }
    Mathu::AddButton(button, {this, &UITipSelect::OnClose});
    return button;
}

// Here OnClose runs after the action, so select calls that the action registers with UISystem are
// cleared again.
void UITipSelect::AddButton(Ref<engine::Button> button, Action act) {
    Mathu::SetActive(button, true);
    Mathu::AddButton(button, std::move(act));
    button->OnClick.Add({this, &UITipSelect::OnClose});
}

void UITipSelect::OnClose() {
    // The exchange lets a second call pass without starting the clock again.
    if (std::exchange(isHoldingClock, false)) GameSystem::StartGame();
    UISystem::ClearEventSelect();
    Push();
}
