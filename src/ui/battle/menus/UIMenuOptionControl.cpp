/*
 * Runs the row of tabs and tells the state control which page to open. Two flags, for the lock and
 * for automatic play, decide which tabs can be pressed; they are independent, so unlocking does
 * not end automatic play.
 */
#include "ui/battle/menus/UIMenuOptionControl.h"

#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/helpers/Mathu.h"
#include "ui/battle/UIStateControl.h"

namespace {
constexpr float SinkSeconds = 0.2f, RiseSeconds = 0.3f;
}

void UIMenuOptionControl::Bind(engine::Binder& bind) {
    bind("Buttons", Buttons);
    bind("Sizes", Sizes);
    bind("Colors", Colors);
    bind("TextColors", TextColors);
}

void UIMenuOptionControl::Init(Ref<UIStateControl> owner) {
    control = owner;
    // Must be cleared before ReturnMain, which would otherwise not turn to the skills.
    isAuto = false;
    for (int i = 0; i < std::ssize(Buttons); ++i) {
        // The position in Buttons becomes the type, so their order must match the enum.
        Mathu::AddButton(Buttons[i], {this, [this, i] { OnClick(static_cast<MenuOptionType>(i)); }});
    }
    ReturnMain();
}

void UIMenuOptionControl::OrderLock(bool isLock) {
    isLocked = isLock;
    if (isLock && !isAuto) OnClick(MenuOptionType::Entity);
    RefreshInteractable();
}

void UIMenuOptionControl::ReturnMain() {
    OrderLock(false);
    if (!isAuto) OnClick(MenuOptionType::Skill);
}

void UIMenuOptionControl::OrderAuto() {
    isAuto = true;
    // Changes only the look: the state control is not told of a choice, as it would be through
    // OnClick.
    ShowChosen(MenuOptionType::Exit);
    RefreshInteractable();
}

void UIMenuOptionControl::OnClick(MenuOptionType type) {
    ShowChosen(type);
    control->OnSeletMenu(type);
}

void UIMenuOptionControl::ShowChosen(MenuOptionType type) {
    for (int i = 0; i < std::ssize(Buttons); ++i) {
        Node& tab = Buttons[i]->GetNode();
        const bool isChosen = i == ToInt(type);
        // Ends the tab's earlier tweens, so a quick second choice does not leave two of them
        // pulling at its size.
        engine::Tween::KillAll(tab, true);
        // As an index, false is 0, the idle size, and true is 1, the chosen one.
        engine::tween::SizeDelta(tab, Sizes.at(isChosen), isChosen ? RiseSeconds : SinkSeconds)
            .SetEase(isChosen ? engine::Ease::OutQuart : engine::Ease::OutQuad);
        tab.Get<engine::Image>()->SetTint(Colors.at(isChosen));
        tab.GetInChildren<engine::Text>()->SetTint(TextColors.at(isChosen));
    }
}

void UIMenuOptionControl::RefreshInteractable() {
    const bool isOpen = !isLocked && !isAuto;
    // The exit ignores both flags, so there is a way out in any state.
    for (const Ref<engine::Button>& button : Buttons) button->SetInteractable(isOpen || button == ButtonExit());
}
