/*
 * Draws prizes from a configured list and makes sure that its first entry turns up after a long
 * enough run without it. The paid route and the advertisement both end in OrderAward, which draws,
 * corrects the prizes if the jackpot is due, saves the counter and redraws the page.
 */
#include "world/events/UIFormActivePlay.h"

#include "data/DataSystem.h"
#include "data/config/GlobalSystem.h"
#include "data/player/PlayerSystem.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "frame/audio/AudioSystem.h"
#include "frame/helpers/Mathu.h"
#include "ui/UISystem.h"
#include "ui/parts/UIPartEntityItem.h"

namespace {
constexpr const char* PityKey = "PlayBD";
constexpr int PaidDraws = 3;
}  // namespace

void UIFormActivePlay::Bind(engine::Binder& bind) {
    UIFormActiveAD::Bind(bind);
    bind("Goods", Goods);
    bind("ButtonOdds", ButtonOdds);
    bind("TextDD2", TextDD2);
    bind("TextBD", TextBD);
    bind("ButtonInfos", ButtonInfos);
    bind("GoodInfos", GoodInfos);
}

void UIFormActivePlay::Init() {
    UIFormActiveAD::Init();
    ShowGoods(Goods, GlobalSystem::Data().Active_Play_Award);
    for (int i = 0; i < std::ssize(ButtonInfos); ++i) {
        Mathu::AddButton(ButtonInfos[i], {this, [this, i] { OnShowInfo(i); }});
    }
    Mathu::AddButton(ButtonOdds, &OnOdds);
    Refresh();
}

void UIFormActivePlay::Refresh() {
    const GlobalConfigString& texts = GlobalSystem::String();
    const int pity = PlayerSystem::GetActiveKeyNoClear(PityKey);
    TextDD2->SetText(texts._Text_Active_Play_DD + std::to_string(PlayerSystem::DD_Kill()));
    TextBD->SetText(texts._Text_Active_Play_BD + fmt::format("({0}/{1})", pity, GlobalSystem::Data().Active_Play_BD));
}

void UIFormActivePlay::OnOdds() {
    UISystem::GetTipAwardOdds(GlobalSystem::Data().Active_Play_Award);
    AudioSystem::Play(AudioUIType::Button);
}

// Buttons without a text of their own fall back to the general one, so GoodInfos may be shorter
// than ButtonInfos.
void UIFormActivePlay::OnShowInfo(int Type) {
    const bool isDescribed = Type >= 0 && Type < std::ssize(GoodInfos);
    UISystem::GetTip(isDescribed ? GoodInfos[Type] : GlobalSystem::String()._Text_Active_Play);
}

void UIFormActivePlay::OnAward() {
    const int price = GlobalSystem::Data().Active_Play_DD2;
    if (!PlayerSystem::GetDD_Kill(price)) {
        UISystem::GetTip(GlobalSystem::String()._Text_Active_Play_DD2);
        return;
    }
    // Taken before the draw, so that the Refresh at the end of OrderAward shows the reduced
    // balance.
    PlayerSystem::RemoveDD_Kill(price);
    OrderAward(0, PaidDraws);
}

void UIFormActivePlay::OrderAwardAD() {
    OrderAward(0, GlobalSystem::Data().Active_Play_AD_Count);
}

void UIFormActivePlay::OrderAward(int Type, int odd) {
    UIFormActiveAD::OrderAward(Type, odd);
    const GlobalConfigData& config = GlobalSystem::Data();
    // The jackpot is known by its place alone: reordering the configured list changes what is
    // guaranteed, and an empty list would leave nothing to refer to.
    const SaveItem& jackpot = *config.Active_Play_Award.front();
    const int pity = PlayerSystem::GetActiveKeyNoClear(PityKey);

    SaveItemList prizes = DataSystem::GetGoods(config.Active_Play_Award, odd, true);
    const bool isLucky = std::ranges::any_of(prizes, [&](const auto& prize) { return prize->EqualActive(jackpot); });
    // Owed as soon as this batch would fill the count. If the limit were 100, three draws at a
    // pity of 97 would pass (97 >= 97), while at 96 they would not and the counter would go to 99.
    const bool isOwed = !isLucky && pity >= config.Active_Play_BD - odd;
    // Replaces a prize instead of adding one, so the batch keeps its size. This needs at least one
    // prize in it.
    if (isOwed) prizes.front() = jackpot.Copy();
    // A jackpot anywhere in the batch sets the counter to 0, and the draws that came after it in
    // the same batch are not counted.
    PlayerSystem::SetActiveKeyNoClear(PityKey, isLucky || isOwed ? 0 : pity + odd);
    UISystem::GetTipAward(prizes);
    Refresh();
}
