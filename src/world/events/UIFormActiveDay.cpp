/*
 * Gives out the day's gift and moves a saved position round the configured list. Both ways of
 * claiming meet in Claim, which saves the claim and the new position before OrderAward shows the
 * gift and redraws the page from those two values.
 */
#include "world/events/UIFormActiveDay.h"

#include "data/config/GlobalSystem.h"
#include "data/player/PlayerSystem.h"
#include "engine/widgets/Image.h"
#include "ui/UISystem.h"
#include "ui/parts/UIPartEntityItem.h"

namespace {

constexpr const char* ClaimedKey = "Day";
constexpr const char* NextGiftKey = "DayIndex";

const SaveItemList& Gifts() {
    return GlobalSystem::Data().Active_Day_Award;
}

bool IsClaimed() {
    return PlayerSystem::GetActiveKey(ClaimedKey) > 0;
}

// The gift `steps` days on from the next one.
int GiftIndex(int steps) {
    // The list needs at least one gift, or the remainder below would divide by zero. The clamp
    // keeps a saved position usable after the list has been shortened.
    const int count = static_cast<int>(Gifts().size());
    const int next = std::clamp(PlayerSystem::GetActiveKeyNoClear(NextGiftKey), 0, count - 1);
    // Adding count keeps the result from going negative: with five gifts, next 0 and steps -1 give
    // (0 - 1 + 5) % 5 = 4.
    return (next + steps + count) % count;
}

}  // namespace

void UIFormActiveDay::Bind(engine::Binder& bind) {
    UIFormActiveAD::Bind(bind);
    bind("TFAwards", TFAwards);
    bind("Goods", Goods);
    bind("ColorAwards", ColorAwards);
    bind("ImageAwards", ImageAwards);
}

void UIFormActiveDay::Init() {
    UIFormActiveAD::Init();
    ShowGoods(Goods, Gifts());
    Refresh();
}

void UIFormActiveDay::Refresh() {
    const bool isClaimed = IsClaimed();
    TFAwards.at(0)->SetActive(!isClaimed);
    TFAwards.at(1)->SetActive(isClaimed);
    // After a claim the saved position is already on the following gift, so the one to highlight
    // lies one step back.
    const int today = GiftIndex(isClaimed ? -1 : 0);
    for (int i = 0; i < std::ssize(ImageAwards); ++i) ImageAwards[i]->SetTint(ColorAwards.at(i == today));
}

void UIFormActiveDay::Claim(int copies) {
    if (IsClaimed()) {
        UISystem::GetTip(GlobalSystem::String()._Text_Active_Day);
        return;
    }
    // Read before the position moves on, since GiftIndex(0) answers the following gift afterwards.
    const int today = GiftIndex(0);
    PlayerSystem::SetActiveKey(ClaimedKey, 1);
    PlayerSystem::SetActiveKeyNoClear(NextGiftKey, GiftIndex(1));
    OrderAward(today, copies);
}

void UIFormActiveDay::OrderAward(int Type, int odd) {
    UIFormActiveAD::OrderAward(Type, odd);
    UISystem::GetTipAward(SaveItemList(odd, Gifts().at(Type)));
    Refresh();
}
