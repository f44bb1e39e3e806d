#include "ui/tips/UITip.h"

#include "engine/widgets/ScrollView.h"
#include "ui/UISystem.h"

void UITip::Bind(engine::Binder& bind) {
    UIFloatingBase::Bind(bind);
    bind.Optional("MainTF", MainTF);
}

void UITip::OnEnabled() {
    for (const auto& list : GetNode().GetAllInChildren<engine::ScrollView>()) list->ScrollToTop();
}

void UITip::InitMainTFScale(bool isPosition) {
    if (MainTF) UISystem::InitUI(MainTF, isPosition);
}

void UITip::RunCall() {
    std::exchange(Call, {})();
}

void UITip::OnClose() {
    // A callback that fails must not leave the player behind a tip that covers the screen.
    engine::Guarded([this] { RunCall(); });
    Push();
}

void UITip::Push() {
    Call = {};
    if (EndShowing()) UISystem::PushUITip(this);
}
