/*
 * Offers the player's orders as buttons with a cost and feeds the gauges beside them. A press
 * carries the button's own Type to the local player's control. The gauges stay hidden from Init
 * until InitStart.
 */
#include "ui/battle/menus/UIMenuOrderControl.h"

#include "battle/fighter/EntityBase.h"
#include "battle/scene/PlayerControl.h"
#include "data/config/GlobalSystem.h"
#include "data/player/PlayerSystem.h"
#include "engine/widgets/Text.h"
#include "frame/helpers/Mathu.h"
#include "ui/battle/UIStateControl.h"
#include "ui/parts/UIPartSlider.h"

void UIOptionOrderItem::Bind(engine::Binder& bind) {
    UIOptionCostItem::Bind(bind);
    bind("TextCost", TextCost);
    bind("Type", Type);
}

void UIOptionOrderItem::Init() {
    // Written once here, whereas the readiness asks for the cost anew at each update.
    TextCost->SetText(fmt::format("羁绊：{0}", Cost()));
    Mathu::AddButton(Button, {this, &UIOptionOrderItem::OnOrder});
}

void UIOptionOrderItem::OnOrder() {
    UIMenuOrderControl::OnOrder(Type);
}

float UIOptionOrderItem::Cost() const {
    return GlobalSystem::Data().GetPlayerOrderPP(Type);
}

void UIMenuOrderControl::Bind(engine::Binder& bind) {
    bind("list", list);
    bind("PartSlider", PartSlider);
}

void UIMenuOrderControl::Init() {
    for (const Ref<UIOptionOrderItem>& item : list) item->Init();
    Mathu::SetActive(PartSlider, false);
}

void UIMenuOrderControl::InitStart() {
    Mathu::SetActive(PartSlider, true);
}

void UIMenuOrderControl::VSUpdate() {
    for (const Ref<UIOptionOrderItem>& item : list) item->InitCD();
    // The buttons above cope with an empty field, but this line reads the monster directly, so the
    // caller must make sure there is one.
    const float desire = UIStateControl::Entity()->Save->AttDesireValue();
    for (const Ref<UIPartSliderGradualArray>& bar : PartSlider) bar->Init(desire, true);
}

void UIMenuOrderControl::OnOrder(PlayerOrderType type) {
    // Without a local player the press has no effect.
    if (PlayerSystem::IsLocal()) PlayerSystem::LocalAI()->OrderOperation(type);
}
