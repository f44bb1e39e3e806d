// The tips that list goods as cells: the reward popup, and the list of possible rewards with their chances.
// Both also serve as panels built into other screens, where they have no close button.
#pragma once

#include <span>

#include "data/Fwd.h"
#include "frame/helpers/EntityPoolControl.h"
#include "ui/tips/UITipClosable.h"

class UITipGoods : public UITipClosable {
public:
    void Bind(engine::Binder& bind) override;

protected:
    // Replaces the cells by one for each good.
    std::vector<Ref<UIPartEntityItem>> InitCells(std::span<const SaveItemPtr> goods);

private:
    Ref<UIPartEntityItem> Pref;
    EntityPoolControl EPC;
};

class UITipAward : public UITipGoods {
public:
    using UITip::Init;

    // Shows the goods and grants them at once.
    void Init(const SaveItemList& Goods);
    // Only shows them; a `count` above 0 shows no more than that.
    void Show(const SaveItemList& Goods, int count = -1);
};

class UITipAwardOdds : public UITipGoods {
public:
    using UITip::Init;

    // In a pool the odds are weights, shown as shares of their sum; otherwise they are percentages already.
    void Init(const SaveItemList& Goods, bool isPool);
};
