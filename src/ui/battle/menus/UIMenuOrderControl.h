// The page of orders: attack first or keep moving, beside a gauge of how eager to attack the monster is.
#pragma once

#include "data/Enums.h"
#include "ui/battle/menus/UIOptionCostItem.h"

class UIPartSliderGradualArray;

class UIOptionOrderItem : public UIOptionCostItem {
public:
    void Bind(engine::Binder& bind) override;
    void Init();
    void InitCD() { ShowReadiness(Cost()); }

private:
    void OnOrder();
    float Cost() const;

    Ref<engine::Text> TextCost;
    PlayerOrderType Type = PlayerOrderType::Att;
};

class UIMenuOrderControl : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;
    void Init();
    // A monster has landed, so the gauges have something to show.
    void InitStart();
    // Only while the player has a monster on the field.
    void VSUpdate();
    static void OnOrder(PlayerOrderType type);

private:
    std::vector<Ref<UIOptionOrderItem>> list;
    std::vector<Ref<UIPartSliderGradualArray>> PartSlider;
};
