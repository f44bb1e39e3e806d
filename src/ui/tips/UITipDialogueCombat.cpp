/*
 * Adds an escape to the speech box: leaving by ButtonExit spends an item and runs exitCall, while
 * the inherited close button runs the other callback.
 */
#include "ui/tips/UITipDialogueCombat.h"

#include "data/config/GlobalSystem.h"
#include "data/player/PlayerSystem.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "frame/helpers/Mathu.h"
#include "ui/UISystem.h"

void UITipDialogueCombat::Bind(engine::Binder& bind) {
    UITipDialogue::Bind(bind);
    bind("TextNumber", TextNumber);
    bind("ButtonExit", ButtonExit);
}

void UITipDialogueCombat::Init(const std::string& str, const Sprite* Icon, const std::string& head) {
    // Drops the last opener's callback, so InitExitCall has to come after Init.
    exitCall = {};
    UITipDialogue::Init(str, Icon, head);
    Mathu::AddButton(ButtonExit, {this, &UITipDialogueCombat::OnExit});
    const int owned = PlayerSystem::GetItemCombatExit();
    TextNumber->SetText(fmt::format("x{}", owned));
    Mathu::SetActive(ButtonExit, owned > 0);
}

void UITipDialogueCombat::OnExit() {
    // Asked again, since the count read in Init may be out of date.
    if (PlayerSystem::GetItemCombatExit() <= 0) {
        UISystem::GetTip(GlobalSystem::String()._Text_UI_Combat_Exit);
        return;
    }
    PlayerSystem::UseItemCombatExit();
    // Push drops the close callback unrun, whereas OnClose would start the fight.
    Push();
    UISystem::GetTip(GlobalSystem::String()._Text_UI_Combat_Exit2);
    std::exchange(exitCall, {})();
}
