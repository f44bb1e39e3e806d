/*
 * Offers rewards for watching an advertisement: an attack on the field, a catch and extra goods
 * after a victory. Each button handler checks its conditions and then loads an advertisement,
 * whose callback is the matching Order method. The battle may have ended or the monster gone by
 * then, which is why the conditions are tested on both sides of the wait.
 */
#include "battle/combat/CombatSystem.h"
#include "battle/fighter/EntityBase.h"
#include "battle/scene/PlayerControl.h"
#include "data/GlobalCache.h"
#include "data/config/GlobalSystem.h"
#include "data/player/PlayerSystem.h"
#include "engine/widgets/Button.h"
#include "frame/ads/ADSystem.h"
#include "frame/helpers/Mathu.h"
#include "ui/UISystem.h"
#include "ui/battle/UIStateControl.h"
#include "ui/battle/result/UIMenuGameOverControl.h"

// A reward arrives long after its button was pressed, so each Order operation here checks again that it can apply.

namespace {
constexpr int ClearFieldDamage = 9999;
}

void UIStateControl::InitAD() {
    Mathu::AddButton(ButtonADSkill, {this, &UIStateControl::OnADSkill});
    Mathu::AddButton(ButtonADCatch, {this, &UIStateControl::OnADCatch});
    Mathu::AddButton(ButtonADAward, {this, &UIStateControl::OnADAward});
    // The award button is not set here; TryRefreshGameStateNow shows or hides it when the battle
    // ends.
    Mathu::SetActive(ButtonADSkill, GlobalCache::LevelType() != LevelType::Pvp);
}

bool UIStateControl::RequireEntity() {
    if (Entity()) return true;
    UISystem::GetTip(GlobalSystem::String()._Text_AD_PlayNo);
    return false;
}

void UIStateControl::OnADSkill() {
    if (!RequireEntity()) return;
    UISystem::GetTipSelect(GlobalSystem::String()._Text_AD_Button_No, {this, &UIStateControl::_OnADSkill});
}

void UIStateControl::_OnADSkill() {
    // Tested again because the monster may have gone while the prompt was open.
    if (RequireEntity()) ADSystem::LoadAD({this, &UIStateControl::OrderADSkill});
}

void UIStateControl::OrderADSkill() {
    // isGameOvering is tested first, so a reward that comes after the end is dropped without a
    // tip.
    if (!isGameOvering && RequireEntity()) CombatSystem::OrderAOEAttack(Entity(), ClearFieldDamage);
}

void UIStateControl::OnADCatch() {
    if (RequireEntity()) ADSystem::LoadAD({this, &UIStateControl::OrderADCatch});
}

void UIStateControl::OrderADCatch() {
    if (!isGameOvering && RequireEntity()) PlayerSystem::LocalAI()->OrderUseCatchAD();
}

void UIStateControl::OnADAward() {
    // With nothing to multiply, the player gets a hint and no advertisement is loaded.
    if (GC->AwardGoods().empty()) {
        UISystem::GetTip(GlobalSystem::String()._Text_AD_PlayNo2);
    } else {
        ADSystem::LoadAD({this, &UIStateControl::OrderADAward});
    }
}

void UIStateControl::OrderADAward() {
    // The visible button stands for an unclaimed award. It is hidden before the goods are built,
    // so a second callback stops here.
    if (!ButtonADAward->GetNode().IsActive()) return;
    Mathu::SetActive(ButtonADAward, false);

    const GlobalConfigData& config = GlobalSystem::Data();
    SaveItemList goods;
    // Adds the whole list n times: two goods and n = 3 give six entries, each a copy of its own.
    // If n is 0, the list stays empty.
    for (int n = Mathc::Random(config.AD_GameOver_Award_Odd, config.AD_GameOver_Award_Odd2); n > 0; --n) {
        for (const SaveItemPtr& good : GC->AwardGoods()) goods.push_back(good->Copy());
    }
    UISystem::GetTipAward(goods);
}
