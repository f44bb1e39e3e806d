/*
 * Compares the monster's SP with a cost and shows the result on the button. The derived buttons
 * call this at each update with their own cost, and the shade eases along from call to call.
 */
#include "ui/battle/menus/UIOptionCostItem.h"

#include "battle/fighter/EntityBase.h"
#include "engine/core/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/battle/UIStateControl.h"

namespace {
constexpr float ShadeRate = 5;  // of the remaining distance, a second
constexpr float WaitingAlpha = 0.6f;
}  // namespace

void UIOptionCostItem::Bind(engine::Binder& bind) {
    bind("Button", Button);
    bind("TextName", TextName);
    bind("TextInfo", TextInfo);
    bind("group", group);
    bind("ImageCD", ImageCD);
}

bool UIOptionCostItem::ShowReadiness(float cost) {
    const Ref<EntityBase> entity = UIStateControl::Entity();
    if (!entity || !entity->Save) {
        ImageCD->SetFillAmount(1);
        SetReady(false);
        return false;
    }
    // A cost of zero counts as paid, which also avoids the division. With 30 SP against a cost of
    // 40 this is 0.75, and the shade heads for 0.25.
    const float prog = cost > 0 ? entity->Save->SPNow() / cost : 1;
    // Clamped because a frame longer than 0.2 seconds would carry the shade past its goal.
    const float step = engine::Clamp01(ShadeRate * engine::Time::Delta());
    ImageCD->SetFillAmount(engine::Lerp(ImageCD->FillAmount(), 1 - prog, step));
    // Goes by the SP and not by the shade, so the button opens while the shade is still clearing.
    SetReady(prog >= 1);
    return true;
}

void UIOptionCostItem::SetReady(bool isReady) {
    Button->SetInteractable(isReady);
    group->SetAlpha(isReady ? 1 : WaitingAlpha);
}
