/*
 * Passes each request to UISystem while an interface root exists and otherwise to the base class,
 * testing afresh on every call.
 */
#include "ui/UIDataScreens.h"

#include "ui/UISystem.h"

void UIDataScreens::GetTip(const std::string& info) {
    if (!UISystem::CS()) return DataScreens::GetTip(info);
    UISystem::GetTip(info);
}

bool UIDataScreens::CanShowTip() {
    // False only when UISystem is initialized but has no root; before it is initialized the answer
    // is true.
    return !UISystem::IsInitialized() || UISystem::CS();
}

void UIDataScreens::GetDev(const std::string& info) {
    if (!UISystem::CS()) return DataScreens::GetDev(info);
    UISystem::GetDev(info);
}

void UIDataScreens::GetTipAward(const SaveItemList& goods, Action call) {
    if (!UISystem::CS()) return DataScreens::GetTipAward(goods, call);
    UISystem::GetTipAward(goods, call);
}

void UIDataScreens::ShowTipAward(const SaveItemList& goods, Action call) {
    if (!UISystem::CS()) return DataScreens::ShowTipAward(goods, call);
    UISystem::ShowTipAward(goods, call);
}

void UIDataScreens::InitPlayer() {
    // A non-null CS() also proves that the instance exists.
    if (UISystem::CS()) UISystem::Instance()->InitPlayer();
}
