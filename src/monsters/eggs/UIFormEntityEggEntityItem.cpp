/*
 * Draws one egg with its progress bar and turns a tap into a claim or a shake. A ready egg goes
 * straight to the form. Any other starts the animation, and a delayed FinishTouch then asks the
 * form to apply the touch and shows the floating text. While isTouching is set the button is off,
 * and RefreshState is what clears it.
 */
#include "monsters/eggs/UIFormEntityEggEntityItem.h"

#include "data/config/GlobalSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Slider.h"
#include "frame/helpers/Mathu.h"
#include "monsters/eggs/UIFormEntityEgg.h"
#include "ui/UISystem.h"
#include "ui/tips/UITipHP.h"

void UIFormEntityEggEntityItem::Bind(engine::Binder& bind) {
    bind("SliderProg", SliderProg);
    bind("ImageIcon", ImageIcon);
    bind("Button", Button);
    bind.Optional("TFReady", TFReady);
    bind.Optional("TFTouch", TFTouch);
    bind("TouchAnimTime", TouchAnimTime);
    bind("TouchRotate", TouchRotate);
    bind("TouchShakeCount", TouchShakeCount);
    bind("TouchTextColor", TouchTextColor);
    bind("TouchAgainTextColor", TouchAgainTextColor);
    bind("TouchTextOffset", TouchTextOffset);
    bind("ColorProgFull", ColorProgFull);
}

void UIFormEntityEggEntityItem::Init(Ref<UIFormEntityEgg> form, SaveEggPtr egg, const Sprite* icon) {
    // Compared before save is replaced: a refill with the same egg lets its shake run on, whereas
    // a new egg must not inherit the old one's movement.
    if (egg != save) StopShake();
    control = form;
    save = std::move(egg);
    RefreshIcon(icon);
    RefreshState();
}

void UIFormEntityEggEntityItem::RefreshState() {
    isTouching = false;
    RefreshProg();
    InitButton();
}

void UIFormEntityEggEntityItem::RefreshProg() {
    // An empty icon counts as no progress, so the bar is reset as well as hidden.
    const float progress = save ? save->Prog() : 0;
    Mathu::SetActive(SliderProg, save != nullptr);
    SliderProg->SetValue(progress);
    RefreshProgColor(progress >= 1);
    Mathu::SetActive(TFReady, save && save->IsReady());
    Mathu::SetActive(TFTouch, save && save->CanTouch());
}

void UIFormEntityEggEntityItem::RefreshProgColor(bool isFull) {
    // The normal colour is read from the bar once, before the first tint. Read later, it could
    // pick up the full colour and the bar would never change back.
    if (!std::exchange(isInitProgColor, true)) {
        progGraphic = SliderProg->FillImage();
        colorProgNormal = progGraphic->Tint();
    }
    progGraphic->SetTint(isFull ? ColorProgFull : colorProgNormal);
}

void UIFormEntityEggEntityItem::RefreshIcon(const Sprite* icon) {
    ImageIcon->SetSprite(icon);
    Mathu::SetActive(ImageIcon, icon != nullptr);
}

void UIFormEntityEggEntityItem::InitButton() {
    // An empty icon may still stand in another egg's nest, where it must not swallow the taps.
    Mathu::SetActive(Button, save != nullptr);
    Button->SetInteractable(save && !isTouching);
    Mathu::AddButton(Button, {this, &UIFormEntityEggEntityItem::OnClick});
}

void UIFormEntityEggEntityItem::OnClick() {
    // The egg may have been claimed or cancelled since the icon was drawn, so it is checked again
    // here.
    if (!control || isTouching || !eggs::IsLive(save)) return;
    // The egg may also have ripened since the last refresh, so the bar is brought up to date
    // before the tap is judged.
    RefreshProg();
    if (save->IsReady()) return control->ClaimEgg(save);
    PlayTouchAnim(save->CanTouch());
}

// Whether the touch can help is settled at the tap and carried along to FinishTouch, so the answer
// matches what the player saw.
void UIFormEntityEggEntityItem::PlayTouchAnim(bool isReduceTime) {
    isTouching = true;
    InitButton();
    StopShake();

    const Ref<Node> picture = ImageIcon->GetNode();
    const int swings = std::max(1, TouchShakeCount);
    // Each swing takes two turns and one more brings the picture upright. Two swings in 0.35
    // seconds make five steps of 0.07, so the shake ends together with the delay below. At least
    // one swing is made, whatever the setting.
    const float step = TouchAnimTime / (2 * swings + 1);
    const engine::Tween shake = engine::Tween::Sequence(picture);
    const auto turnTo = [&](float angle) {
        shake.Append(engine::tween::LocalRotate(picture, angle, step).SetEase(engine::Ease::InOutSine));
    };
    for (int i = 0; i < swings; ++i) {
        turnTo(TouchRotate);
        turnTo(-TouchRotate);
    }
    turnTo(0);

    // Timed apart from the shake, which stops early if the strip is refilled.
    Delay(TouchAnimTime,
          [this, touch = Touch{control, save, picture->Position(), isReduceTime}] { FinishTouch(touch); });
}

void UIFormEntityEggEntityItem::StopShake() {
    engine::Tween::KillAll(&ImageIcon->GetNode(), true);
}

void UIFormEntityEggEntityItem::FinishTouch(const Touch& touch) {
    // Works on the egg and form noted at the tap, not on the current members. If the egg could not
    // be touched then, the form isn't asked at all.
    const bool hasHelped = touch.isReduceTime && touch.form->TouchEgg(touch.egg);
    // Frees the button again whatever the outcome, and draws the egg that the icon holds by now.
    RefreshState();
    if (!hasHelped) return ShowTouchAgainText(touch.point);
    // With 2 touch hours the text reads "-2时".
    ShowTouchText(touch.point, Format("-{0}时", UIFormEntityEgg::TouchHours()), TouchTextColor);
}

void UIFormEntityEggEntityItem::ShowTouchAgainText(Vec2 point) const {
    ShowTouchText(point, Mathc::Random(GlobalSystem::String()._Text_UI_Egg_Touch_Again), TouchAgainTextColor);
}

void UIFormEntityEggEntityItem::ShowTouchText(Vec2 point, const std::string& text, Color color) const {
    // The offset grows with the canvas: 90 units at a scale of 0.5 move the text by 45.
    UISystem::GetUITip<UITipHP>()->InitText(text, point + TouchTextOffset * engine::Canvas::Scale(), color);
}
