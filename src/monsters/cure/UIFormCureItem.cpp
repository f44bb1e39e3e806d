/*
 * Shows one party monster and passes taps on to the cure form, which decides what they do. When
 * the form reports a healing, the slot runs its bar from the value still on screen to the
 * monster's new share, rests, and then takes taps again. Empty slots stay in place without taps.
 */
#include "monsters/cure/UIFormCureItem.h"

#include "data/monster/SaveEntity.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "frame/helpers/Mathc.h"
#include "frame/helpers/Mathu.h"
#include "monsters/ScreenHelpers.h"
#include "monsters/cure/UIFormCure.h"
#include "ui/parts/UIPartSlider.h"

namespace {
// Together these keep a healed slot from taking taps for two seconds.
constexpr float FillSeconds = 0.5f, RestSeconds = 1.5f;
}

void UIFormCureItem::Bind(engine::Binder& bind) {
    bind("TextLevel", TextLevel);
    bind("TextName", TextName);
    bind.Optional("TextSP", TextSP);
    bind("ImageIcon", ImageIcon);
    bind("ImageBack", ImageBack);
    bind("SliderHP", SliderHP);
    bind("Button", Button);
    bind.Optional("Rect", Rect);
    bind("Colors", Colors);
    bind("OnHeal", OnHeal);
}

void UIFormCureItem::Init(UIFormCure& form, SaveEntityPtr monster) {
    control = form;
    save = std::move(monster);
    SetState(true);
    TextLevel->SetText(screens::LevelText(save->Level));
    TextName->SetText(save->Name());
    ImageIcon->SetSprite(save->Icon());
    SliderHP->Init(screens::FractionText(save->HPNow, save->HP()), save->ProgHP());
    Mathu::AddButton(Button, {this, &UIFormCureItem::OnClick});
}

void UIFormCureItem::Recycle() {
    save = nullptr;
    SetState(false);
    // Without this, the sequence's last step would make the emptied slot take taps again.
    seq.Kill();
}

void UIFormCureItem::SetState(bool state) {
    OnCancel(state);
    Mathu::SetActive(TextLevel, state);
    Mathu::SetActive(TextName, state);
    Mathu::SetActive(ImageIcon, state);
    Mathu::SetActive(SliderHP, state);
}

void UIFormCureItem::OnCancel(bool state) {
    // An empty slot must stay untappable, because the form uses its monster without a null check.
    Button->SetInteractable(state);
    ImageBack->SetTint(Colors.at(0));
}

void UIFormCureItem::OnSelect() {
    if (!save) return;
    ImageBack->SetTint(Colors.at(1));
    OnHeal.Invoke();
    const auto show = [this](float share) {
        // Rounded up, so a small share does not read as zero: with 80 HP, 0.01 gives 1 and 0.51
        // gives 41.
        SliderHP->Init(screens::FractionText(Mathc::CeilToInt(share * save->HPNow), save->HP()), share);
    };
    seq = engine::Tween::Sequence(this)
              .Append(engine::tween::Value(this, SliderHP->Slider->Value(), save->ProgHP(), FillSeconds, show))
              .AppendInterval(RestSeconds)
              .AppendCallback({this, [this] { OnCancel(true); }});
}

void UIFormCureItem::OnClick() {
    if (control->OnSelect(*this)) screens::Bounce(GetNode(), 0.03f, 0.3f);
}
