/*
 * Goods become pooled cells through InitCells. The award's Init also hands the goods to the
 * player, while Show does not, and the odds list writes a chance on each cell.
 */
#include "ui/tips/UITipAward.h"

#include "data/player/PlayerSystem.h"
#include "data/save/SaveItem.h"
#include "frame/helpers/Mathc.h"
#include "ui/parts/UIPartEntityItem.h"

namespace {

// The least share that is shown, so that no prize reads as impossible.
constexpr float LeastPercent = 0.1f;

float Percent(int odds, int sum) {
    // 1 of 3 gives 33.3; 1 of 5000 gives 0.02, which rounds to 0 and is shown as 0.1. A sum of 0
    // also ends at 0.1 instead of being divided by.
    const float share = sum > 0 ? Mathc::Round(static_cast<float>(odds) / static_cast<float>(sum) * 100, 1) : 0;
    return share > 0 ? share : LeastPercent;
}

}  // namespace

void UITipGoods::Bind(engine::Binder& bind) {
    UITipClosable::Bind(bind);
    bind("Pref", Pref);
}

std::vector<Ref<UIPartEntityItem>> UITipGoods::InitCells(std::span<const SaveItemPtr> goods) {
    InitButtonClose();
    EPC.Reset(Pref);
    std::vector<Ref<UIPartEntityItem>> cells;
    for (const SaveItemPtr& good : goods) cells.emplace_back(EPC.Get<UIPartEntityItem>())->Init(good);
    return cells;
}

void UITipAward::Init(const SaveItemList& Goods) {
    InitCells(Goods);
    PlayerSystem::Grant(Goods);
}

void UITipAward::Show(const SaveItemList& Goods, int count) {
    // first() must not reach past the end, so asking for 5 of 3 goods shows 3.
    InitCells(std::span(Goods).first(count > 0 ? std::min<size_t>(count, Goods.size()) : Goods.size()));
}

void UITipAwardOdds::Init(const SaveItemList& Goods, bool isPool) {
    int sum = 0;
    for (const SaveItemPtr& good : Goods) sum += good->Odds;

    const auto cells = InitCells(Goods);
    for (size_t i = 0; i < cells.size(); ++i) {
        // InitCells keeps the order, so cell i belongs to good i.
        const int odds = Goods[i]->Odds;
        cells[i]->SetOdds(isPool ? fmt::format("{}%", Percent(odds, sum)) : fmt::format("{}%", odds));
    }
}
