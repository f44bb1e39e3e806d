/*
 * Draws the slots of the storage box and decides what a tap on one does. Init ties a slot record
 * to the widget and derives the click state from the form's mode; OnClick reads that state and the
 * form's lock flag to turn the mark over, change the lock or pass the tap to the form. Recycle
 * hides the contents but keeps the record, which is how the form shows the slot of a held monster
 * as empty.
 */
#include "monsters/box/UIFormPCBoxItem.h"

#include "data/monster/SaveEntity.h"
#include "data/save/SaveSlots.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Toggle.h"
#include "frame/helpers/Mathu.h"
#include "monsters/ScreenHelpers.h"
#include "monsters/box/UIFormPCBox.h"

void UIFormPCBoxItem::Bind(engine::Binder& bind) {
    bind("ImageHead", ImageHead);
    bind("ImageBack", ImageBack);
    bind("ImageBoss", ImageBoss);
    bind("ImageLevel", ImageLevel);
    bind("Button", Button);
    bind("ToggleClick", ToggleClick);
    bind("ToggleLock", ToggleLock);
    bind("TFLock", TFLock);
    bind("Colors", Colors);
    bind("ColorLevel", ColorLevel);
    bind("IsClickLockNo", IsClickLockNo);
}

bool UIFormPCBoxItem::IsNull() const {
    return !Data || Data->IsNull();
}

bool UIFormPCBoxItem::IsLock() const {
    return !IsNull() && Data->Save->IsLock;
}

bool UIFormPCBoxItem::MayGo() const {
    // The null test guards the dereference below. A score equal to the limit still passes: with a
    // limit of 2, a score of 2 may go and 3 may not.
    if (IsNull() || IsLock()) return false;
    const SaveEntity& monster = *Data->Save;
    return monster.GetIndScore() <= UIFormPCBox::ExitEntityScore() && !monster.IsBoss() && !monster.IsStar();
}

Vec2 UIFormPCBoxItem::Centre() const {
    return ImageBack->GetNode().Position();
}

void UIFormPCBoxItem::Init(UIFormPCBox& form, SaveEntityBoxItemPtr slot) {
    // Clears the mark, toggles and click state left by the previous record or mode.
    Recycle();
    control = form;
    Data = std::move(slot);
    Mathu::AddButton(Button, {this, &UIFormPCBoxItem::OnClick});
    // The button is already bound, so an empty slot can still be tapped to put a monster down. Its
    // click state stays None.
    if (IsNull()) return;

    ShowMonster(*Data->Save);
    if (form.IsClick) {
        // In release mode a filled slot is either Click or No, so it cannot be lifted there.
        const bool takesMark = !IsClickLockNo && MayGo();
        IsClickState = takesMark ? ClickType::Click : ClickType::No;
        Mathu::SetActive(ToggleClick, takesMark);
    }
    Mathu::SetActive(ToggleLock, form.IsLock);
    ToggleLock->SetOnSilently(IsLock());
}

void UIFormPCBoxItem::ShowMonster(SaveEntity& monster) {
    TFLock->SetActive(monster.IsLock);
    Mathu::SetActive(ImageHead, true);
    Mathu::SetActive(ImageLevel, true);
    Mathu::SetActive(ImageBoss, monster.IsBoss());
    ImageHead->GetNode().SetAnchoredPosition({0, 0});
    ImageHead->SetSprite(monster.Icon());
    ImageLevel->SetTint(screens::ColorAt(ColorLevel, monster.GetIndScore()));
}

void UIFormPCBoxItem::Recycle() {
    OnCancel();
    for (const auto& image : {ImageHead, ImageBoss, ImageLevel}) Mathu::SetActive(image, false);
    for (const auto& toggle : {ToggleClick, ToggleLock}) {
        Mathu::SetActive(toggle, false);
        toggle->SetOnSilently(false);
    }
    TFLock->SetActive(false);
    IsClick = false;
    IsClickState = ClickType::None;
}

void UIFormPCBoxItem::OnSelect() {
    ImageBack->SetTint(Colors.at(1));
}

void UIFormPCBoxItem::OnCancel() {
    ImageBack->SetTint(Colors.at(0));
}

// The slot of the monster in hand shows no mark, and so must not take one unseen.
void UIFormPCBoxItem::OnClickExit(bool state) {
    IsClick = state && IsClickState == ClickType::Click;
    ToggleClick->SetOnSilently(IsClick);
}

void UIFormPCBoxItem::OnClick() {
    // Comes first, so that in release mode a tap only turns the mark over.
    if (IsClickState == ClickType::Click) return OnClickExit(!IsClick);
    if (control->IsLock) {
        if (IsNull()) return;
        // Writes straight to the monster's record; the toggle and the lock sign are then set from
        // what was stored.
        Data->Save->IsLock = !IsLock();
        ToggleLock->SetOnSilently(IsLock());
        TFLock->SetActive(IsLock());
        return;
    }
    // An unfit monster swallows the tap in release mode.
    if (IsClickState == ClickType::No) return;
    control->OnSelect(*this);
    screens::Bounce(ImageHead->GetNode(), 0.1f, 0.2f);
}

void UIFormPCBoxEntityItem::Bind(engine::Binder& bind) {
    bind("ImageHead", ImageHead);
    bind("ImageBack", ImageBack);
    bind("Button", Button);
    bind("Colors", Colors);
}

void UIFormPCBoxEntityItem::Init(UIFormPCBox& form, SaveEntityPtr monster) {
    control = form;
    save = std::move(monster);
    SetState(true);
    // The monster must not be null, as its icon is read unchecked.
    ImageHead->SetSprite(save->Icon());
    // This slot only displays, so it gives up its tap handler.
    Mathu::RemoveButton(Button);
}

void UIFormPCBoxEntityItem::SetState(bool state) {
    Mathu::SetActive(ImageHead, state);
    ImageBack->SetTint(Colors.at(0));
}

void UIFormPCBoxEntityItem::OnSelect() {
    SetState(true);
    ImageBack->SetTint(Colors.at(1));
}

void UIFormPCBoxSelectItem::Bind(engine::Binder& bind) {
    bind("ImageHead", ImageHead);
}

bool UIFormPCBoxSelectItem::IsNull() const {
    return !Data || Data->IsNull();
}

void UIFormPCBoxSelectItem::Init(SaveEntityBoxItemPtr slot, Vec2 point) {
    Data = std::move(slot);
    GetNode().SetPosition(point);
    // An empty slot hides the picture, and its old sprite is left unchanged.
    GetNode().SetActive(!IsNull());
    if (!IsNull()) ImageHead->SetSprite(Data->Save->Icon());
}
