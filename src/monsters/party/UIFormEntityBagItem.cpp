/*
 * Shows one party slot and tells the form when its row is clicked. The form recycles every row,
 * then calls Init on the ones whose slot is taken, so a row without a monster has a null save, a
 * dimmed look and a dead button. The look changes through ShowLook, where 0 is normal and 1
 * selected.
 */
#include "monsters/party/UIFormEntityBagItem.h"

#include "data/monster/SaveEntity.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/helpers/Mathu.h"
#include "monsters/ScreenHelpers.h"
#include "monsters/party/UIFormEntityBag.h"
#include "ui/parts/UIPartSlider.h"

namespace {
constexpr float EmptyAlpha = 0.3f;
constexpr float GrowSeconds = 0.3f;
}  // namespace

void UIFormEntityBagItem::Bind(engine::Binder& bind) {
    bind("CGroup", CGroup);
    bind("TextLevel", TextLevel);
    bind("TextName", TextName);
    bind("TextSP", TextSP);
    bind("ImageIcon", ImageIcon);
    bind("ImageBack", ImageBack);
    bind("Button", Button);
    bind("SliderHP", SliderHP);
    bind("TFLock", TFLock);
    bind("TFFilled", TFFilled);
    bind("Rect", Rect);
    bind("Colors", Colors);
    bind("Sizes", Sizes);
}

bool UIFormEntityBagItem::IsLock() const {
    return save && save->IsLock;
}

void UIFormEntityBagItem::Init(UIFormEntityBag& form, SaveEntityPtr monster) {
    control = form;
    save = std::move(monster);
    // Needs save in place already, as SetState reads it through IsLock.
    SetState(true);
    TextLevel->SetText(screens::LevelText(save->Level));
    TextName->SetText(save->Name());
    TextSP->SetText(std::to_string(save->SP));
    ImageIcon->SetSprite(save->Icon());
    SliderHP->Init(screens::FractionText(save->HPNow, save->HP()), save->ProgHP());
    Mathu::AddButton(Button, {this, &UIFormEntityBagItem::OnClick});
}

void UIFormEntityBagItem::Recycle() {
    // Cleared before SetState, or the lock of the former monster would stay visible.
    save = nullptr;
    SetState(false);
}

void UIFormEntityBagItem::SetState(bool state) {
    OnCancel();
    Button->SetInteractable(state);
    CGroup->SetAlpha(state ? 1 : EmptyAlpha);
    TFFilled->SetActive(state);
    TFLock->SetActive(IsLock());
}

void UIFormEntityBagItem::ShowLook(int look) {
    ImageBack->SetTint(Colors.at(look));
    // The form cancels each row before it selects one, so the chosen row gets two size changes at
    // once; without the kill the shrinking tween would go on against the growing one.
    engine::Tween::KillAll(Rect);
    engine::tween::SizeDelta(Rect, Sizes.at(look), GrowSeconds);
}

void UIFormEntityBagItem::OnClick() {
    control->OnSelect(*this);
}
