/*
 * Draws one incubator slot as one of three pages: an egg, a free slot or a locked one. The form
 * supplies the slot's number, egg and lock, and the page chosen from them decides the buttons and
 * texts. Putting and claiming are passed on to the form, while cancelling is carried out here
 * after a question and ends with the form's refresh.
 */
#include "monsters/eggs/UIFormEntityEggItem.h"

#include "data/GlobalCache.h"
#include "data/config/GlobalSystem.h"
#include "data/monster/SaveEntity.h"
#include "engine/widgets/Button.h"
#include "frame/helpers/Mathu.h"
#include "monsters/ScreenHelpers.h"
#include "monsters/eggs/UIFormEntityEgg.h"
#include "ui/UISystem.h"
#include "ui/parts/Slots.h"

void UIFormEntityEggItem::Bind(engine::Binder& bind) {
    bind.Optional("TextName", TextName);
    bind.Optional("TextTime", TextTime);
    bind.Optional("TextGet", TextGet);
    bind.Optional("ImageIcon", ImageIcon);
    bind.Optional("ImageGet", ImageGet);
    bind("ButtonGet", ButtonGet);
    bind("ButtonPut", ButtonPut);
    bind("ColorGet", ColorGet);
    bind("TFs", TFs);
}

void UIFormEntityEggItem::Init(Ref<UIFormEntityEgg> form, int slot, SaveEggPtr egg, bool isLock) {
    control = form;
    slotIndex = slot;
    Init(std::move(egg), isLock);
}

void UIFormEntityEggItem::Init(SaveEggPtr egg, bool isLock) {
    save = std::move(egg);
    // A live egg outranks the lock, and a claimed or cancelled one counts as no egg. From here on
    // Page::Egg guarantees that save is not null.
    const Page page = eggs::IsLive(save) ? Page::Egg : isLock ? Page::Locked : Page::Free;
    // TFs is ordered by the values of Page, so exactly the matching page is switched on.
    for (int i = 0; i < std::ssize(TFs); ++i) TFs[i]->SetActive(i == ToInt(page));
    InitButtons(page);
    InitContent(page);
}

void UIFormEntityEggItem::InitButtons(Page page) {
    const bool isEgg = page == Page::Egg;
    // The page is tested first because save may be null on the other two.
    const bool isWaiting = isEgg && !save->IsReady();
    ButtonPut->SetInteractable(page == Page::Free);
    Mathu::AddButton(ButtonPut, {this, &UIFormEntityEggItem::OnPut});
    ButtonGet->SetInteractable(isEgg);
    // One button serves two ends: it cancels a waiting egg and claims a ready one. The choice is
    // made at drawing time, so both handlers lead to a fresh check of the egg.
    Mathu::AddButton(ButtonGet, {this, isWaiting ? &UIFormEntityEggItem::OnCancelSelect : &UIFormEntityEggItem::OnGet});

    const GlobalConfigString& text = GlobalSystem::String();
    if (const auto image = GetImageGet()) image->SetTint(screens::ColorAt(ColorGet, GetGetColorIndex(isEgg)));
    slots::SetText(TextGet, isWaiting ? text._Text_UI_Egg_Slot_Cancel : text._Text_UI_Egg_Slot_Get);
}

void UIFormEntityEggItem::InitContent(Page page) {
    if (page == Page::Egg) {
        slots::SetText(TextName, GetEggName(save->Child));
        slots::SetText(TextTime, eggs::GetTimeInfo(*save));
        slots::SetSprite(ImageIcon, save->Child ? save->Child->Icon() : nullptr);
        return;
    }
    const GlobalConfigString& text = GlobalSystem::String();
    slots::SetText(TextName, page == Page::Locked ? text._Text_UI_Egg_Slot_Lock : text._Text_UI_Egg_Slot_Free);
    // Time and icon are cleared because the card is reused and would otherwise keep those of its
    // last egg.
    slots::SetText(TextTime, "");
    slots::SetSprite(ImageIcon, nullptr);
}

int UIFormEntityEggItem::GetGetColorIndex(bool isEgg) const {
    if (!isEgg) return 0;
    // ColorGet is read as 0 for no egg, 1 for a ready one and 2 for one still waiting.
    return save->IsReady() ? 1 : 2;
}

Ref<engine::Image> UIFormEntityEggItem::GetImageGet() const {
    // Without an image of its own, the card tints the first one found under the button.
    return ImageGet ? ImageGet : ButtonGet->GetNode().GetInChildren<engine::Image>();
}

std::string UIFormEntityEggItem::GetEggName(const SaveEntityPtr& child) {
    return child ? child->Name() : GlobalSystem::String()._Text_UI_Egg_Slot_Egg;
}

void UIFormEntityEggItem::OnPut() {
    control->OpenSelect(slotIndex);
}

void UIFormEntityEggItem::OnGet() {
    control->ClaimEgg(save);
}

void UIFormEntityEggItem::OnCancelSelect() {
    // An egg that ripened after the card was drawn is not offered for cancelling, although the
    // button still leads here.
    if (!save || save->IsReady()) return;
    UISystem::GetTipSelect(GlobalSystem::String()._Text_UI_Egg_Cancel_Select, {this, &UIFormEntityEggItem::OnCancel});
}

void UIFormEntityEggItem::OnCancel() {
    // Time passes while the question is open, so an egg that was claimed or cancelled in the
    // meantime is left alone.
    if (!eggs::IsLive(save)) return;
    // Marked first, then removed and saved, so that the closing refresh finds the slot without
    // this egg.
    save->Cancel();
    GlobalCache::Data().RemoveEgg(save);
    GlobalCache::Save();
    UISystem::GetTip(GlobalSystem::String()._Text_UI_Egg_Cancel_Success);
    control->Refresh();
}
