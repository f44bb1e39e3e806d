/*
 * Plays by looking at the state of the battle, acting on it, pausing and looking again. Play runs
 * this loop until the scene is left, and hands over to Act while the fight is on. Act asks in a
 * fixed order whether to replace the fallen, cure, catch or attack, and the first that applies
 * ends its turn. Between turns only the time of the next item and the number of gourds thrown are
 * remembered.
 */
#include "bot/Battle.h"

#include "battle/ai/EntityComponentAI.h"
#include "battle/fighter/EnemySystem.h"
#include "battle/fighter/EntityBase.h"
#include "bot/Judgement.h"
#include "data/DataSystem.h"
#include "data/GlobalCache.h"
#include "data/player/PlayerSystem.h"
#include "data/records/DataSkill.h"
#include "data/save/SaveItem.h"
#include "data/save/SaveSlots.h"
#include "frame/GameSystem.h"
#include "frame/SceneSystem.h"
#include "ui/battle/UIStateControl.h"

namespace bot {

namespace {

constexpr float BattlePatience = 1200;
constexpr float ItemSeconds = 6;
// Shares of full HP.
constexpr float CureBelow = 0.4f, SpareBelow = 0.65f, CatchBelow = 0.45f;
constexpr int MostGourds = 4;

bool IsWild() {
    return GlobalCache::LevelType() == LevelType::Combat;
}

SaveEntityList Foes() {
    SaveEntityList foes;
    for (const Ref<EntityBase>& foe : EnemySystem::GetEntitys(EntityTeamType::TeamA)) {
        if (!foe->IsDie()) foes.push_back(foe->Save);
    }
    return foes;
}

// In the order of the item page.
SaveItemList QuickItems() {
    SaveItemList items;
    for (const SaveBagItemPtr& slot : GlobalCache::Data().ItemEquips) {
        // Empty slots are left out, because TryItem uses the place in this list as the button's
        // number: if the second of three slots is empty, the third has number 1.
        if (slot->IsHave()) items.push_back(slot->Save());
    }
    return items;
}

}  // namespace

bool Battle::IsOn() {
    return engine::World::SceneName() == SceneSystem::BattleScene;
}

Battle::Outcome Battle::Play() {
    Outcome outcome;
    // Patience is made once, so its limit covers the whole battle, while the pause follows each
    // pass, skipped ones included.
    for (const Patience patience("fighting", BattlePatience); IsOn(); hands.Pause()) {
        patience.Check();
        if (SceneSystem::IsLoading() || hands.AnswerPrompt()) continue;
        if (GameSystem::IscGameStart) {
            outcome.gameSeconds = GameSystem::GameVSIndex() / GameSystem::GameVSFramesPerSecond;
            Act();
        } else {
            outcome.isWon = GlobalCache::StateType == GameStateType::Victory;
            hands.TryTap("UIMenuGameOverControl.ButtonGameOver");
        }
    }
    return outcome;
}

void Battle::Act() {
    // A rare monster pauses the battle.
    if (GameSystem::GameSpeed() == 0) hands.TryTap("UIStateControl.ButtonGameSpeed");
    const Ref<EntityBase> own = UIStateControl::Entity();
    if (!own || !PlayerSystem::IsGO) return;
    if (own->IsDie()) return SendPartner();
    if (Foes().empty() || TryCure(*own->Save) || TryCatch(*own->Save)) return;
    if (const Ref<EntityBase> foe = EnemySystem::GetEnemy(*own)) OrderSkill(*own, *foe->Save);
}

void Battle::SendPartner() {
    const SaveEntityList party = Party(), foes = Foes();
    const auto best = std::ranges::max_element(party, {}, [&](const SaveEntityPtr& partner) {
        if (partner->IsDie()) return 0.0f;
        return foes.empty() ? Worth(*partner) : Matchup(*partner, *foes.front());
    });
    Choose(MenuOptionType::Entity, fmt::format("UIOptionEntityItem[{}].Button", best - party.begin()));
}

bool Battle::TryCure(SaveEntity& own) {
    if (own.ProgHP() >= CureBelow) return false;
    const SaveEntityList foes = Foes();
    // At 30% against a lone wild foe at 20% the fight goes on; with that foe at 35%, or against a
    // trainer, a cure is tried.
    const bool isNearlyWon = IsWild() && foes.size() == 1 && foes.front()->ProgHP() < own.ProgHP();
    return !isNearlyWon && TryItem(DataItemUseType::Cure);
}

bool Battle::TryCatch(SaveEntity& own) {
    const SaveEntityList foes = Foes();
    if (!IsWild() || foes.size() > 1 || gourdsThrown >= MostGourds || own.ProgHP() < CureBelow) return false;
    SaveEntity& foe = *foes.front();
    if (foe.ProgHP() > SpareBelow || !IsWelcome(foe) || !BestSupply(DataItemUseType::Catch, QuickItems())) return false;
    // A foe at 80% is still attacked, at 55% it gets no order against it, and at 30% a gourd is
    // tried. Only a successful tap counts as a throw.
    if (foe.ProgHP() < CatchBelow) gourdsThrown += TryItem(DataItemUseType::Catch);
    return true;
}

void Battle::OrderSkill(const EntityBase& own, SaveEntity& foe) {
    // An order would cut short an attack that is under way, or the walk to a cure.
    const AIActionState state = own.AI->State();
    if (state != AIActionState::Think && state != AIActionState::Move) return;
    SaveEntity& user = *own.Save;
    const auto best = std::ranges::max_element(user.Skills, {}, [&](const std::string& id) {
        const DataSkill& skill = *DataSystem::GetSkill(id);
        const bool isUsable = skill.PP() <= user.SP && skill.AddType() != DataSkillAddType::NoDie;
        // Damage is weighed against cost: 60 for 9 PP scores 20 and beats 80 for 25 PP, which
        // scores 16.
        return isUsable ? Damage(user, skill, foe) / std::sqrt(static_cast<float>(skill.PP())) : 0;
    });
    // The best skill is waited for: no cheaper one is ordered while SPNow falls short of its cost.
    if (static_cast<float>(DataSystem::GetSkill(*best)->PP()) > user.SPNow()) return;
    Choose(MenuOptionType::Skill, fmt::format("UIOptionSkillItem[{}].Button", best - user.Skills.begin()));
}

bool Battle::TryItem(DataItemUseType kind) {
    const SaveItemList items = QuickItems();
    const DataItem* item = BestSupply(kind, items);
    if (!item || engine::Time::Now() < nextItemTime) return false;
    const auto position = std::ranges::find(items, item->ID, &SaveItem::ID) - items.begin();
    if (!Choose(MenuOptionType::Item, fmt::format("UIOptionItemItem[{}].Button", position))) return false;
    // Cures and gourds share this wait, and a tap that failed does not start it.
    nextItemTime = engine::Time::Now() + ItemSeconds;
    return true;
}

bool Battle::Choose(MenuOptionType page, const std::string& button) {
    // The button is tried first in case its page is already open. Otherwise the page is opened by
    // its number, so the values of MenuOptionType must match the order of Buttons.
    if (hands.TryTap(button)) return true;
    return hands.TryTap(fmt::format("UIMenuOptionControl.Buttons[{}]", ToInt(page))) && hands.TryTap(button);
}

}  // namespace bot
