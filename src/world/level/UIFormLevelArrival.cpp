/*
 * Decides what meets the player on a node and settles the outcome. MapGoEvent tries the node's
 * stages by priority, stops at the first one that shows something and otherwise rolls for the
 * map's own event. A choice in an event leads to a battle, or to a reward followed by MapGO.
 * MapTask runs while the screen is being rebuilt and relies on the stage that MapGO has put aside,
 * and OrderTree ends a successful harvest with MapGO too.
 */
#include "data/DataSystem.h"
#include "data/GlobalCache.h"
#include "data/config/GlobalSystem.h"
#include "data/player/PlayerSystem.h"
#include "frame/audio/AudioSystem.h"
#include "frame/helpers/LC.h"
#include "frame/helpers/Mathc.h"
#include "ui/UISystem.h"
#include "world/level/UIFormLevel.h"

namespace {

// Gates come first, then trainers, then events.
std::vector<const DataMapItem*> ByPriority(std::vector<const DataMapItem*> stages) {
    // The highest number goes first and a type missing from the table counts as 0. The sort is
    // stable, so stages of equal priority keep the map's order.
    std::ranges::stable_sort(stages, std::greater{}, [](const DataMapItem* stage) {
        return GlobalSystem::Data().Dict_LevelType.ValueOr(stage->Type, 0);
    });
    return stages;
}

void ReportBadReward(const DataMapEventItem& choice) {
    LC::Error(fmt::format("事件选项 {} 的 {} 奖励配置有误，已跳过", choice.Button, EnumName(choice.Type)));
}

void GiveItem(const DataMapEventItem& choice) {
    const bool isKnown = !choice.Values.empty() && DataSystem::DictItem().Contains(choice.ValueItem());
    // The count may be left out, but one that is given has to parse. The test is whether a number
    // is there, not its size, so "0" passes and "x" is refused.
    const bool hasCount = choice.Values.size() < 2 || engine::ParseInt(choice.Values[1]);
    if (!isKnown || !hasCount) return ReportBadReward(choice);
    PlayerSystem::OrderItem(SaveItem::New(choice.ValueItem(), choice.ValueNumber()));
}

void GiveGold(const DataMapEventItem& choice) {
    const auto amount = choice.Values.empty() ? std::nullopt : engine::ParseInt(choice.ValueGold());
    if (!amount) return ReportBadReward(choice);
    PlayerSystem::AddDD(*amount);
}

// Answers what to tell the player.
std::string GiveReward(const DataMap& map, const DataMapEventItem& choice) {
    if (choice.IsItem()) GiveItem(choice);
    if (choice.IsGold()) GiveGold(choice);
    if (choice.IsEntity()) {
        const SaveEntityPtr monster = choice.Values.empty() ? nullptr : map.GetEntity(choice.ValueEntity());
        if (!monster) {
            ReportBadReward(choice);
        } else if (PlayerSystem::AddEntity(monster, EntityCatchType::None) == AddEntityType::None) {
            // Lack of room replaces the choice's own text with this message. The hour passes all
            // the same, as OnChoose calls MapGO whatever the answer is.
            AudioSystem::Play(AudioUIType::Defeated);
            return "队伍和仓库都满了，没有位置带上这只妖怪。";
        }
    }
    if (choice.Type != DataMapEventType::None) AudioSystem::Play(AudioUIType::Victory);
    return choice.Info;
}

}  // namespace

void UIFormLevel::InitContinueGo() {
    // Nothing is rolled while the selection form that Init has opened still waits for a choice.
    if (GlobalCache::Data().InitSelect < 0) return;
    // Wild battles are switched off here, though a trainer may still step in. If something was
    // shown, the events form is not opened and SetActiveShow is not called, so the form keeps its
    // turn for later.
    if (MapGoEvent(CurrentMap()->Now(), false, true) || !PlayerSystem::GetActiveShow()) return;
    PlayerSystem::SetActiveShow();
    OpenActive();
}

bool UIFormLevel::MapGoEvent(const DataMapItem* now, bool allowCombat, bool allowCombatMan) {
    if (!now) return false;
    const DataMap* map = CurrentMap();
    for (const DataMapItem* stage : ByPriority(map->GetNodeEvents(now->ID))) {
        // Every stage is checked, whatever its kind, so that the log names each one that was set up without values.
        if (!HasNodeValues(stage, 1, false)) continue;
        const auto is = [stage](LevelType type) { return stage->Type == type; };
        if (is(LevelType::IF) && TryGate(now, stage)) return true;
        if (allowCombatMan && is(LevelType::CombatMan) && TryTrainer(stage)) return true;
        if (is(LevelType::Event) && TryEvent(stage)) return true;
        if (allowCombat && is(LevelType::Combat) && TryWild(stage)) return true;
    }
    // Reached when no stage has shown anything, so the map's event does not pile up on another
    // dialogue.
    const bool isLucky = Mathc::Random() < GlobalSystem::Data().Game_RandomEvent_Odds;
    return isLucky && map->IsEvent() && MapGoEvent(map->NowEvent());
}

bool UIFormLevel::TryGate(const DataMapItem* now, const DataMapItem* gate) {
    const DataMap* map = CurrentMap();
    // The gate's value names a task, and once that is done the gate lets the player through
    // without a word.
    if (PlayerSystem::GetUnLockTask(map->ID, gate->ValueIF())) return false;
    // Undoes the arrival: the visit is taken back and the node from LevelNodeUI2 restored, both
    // before MapGO, which draws the screen from that state. Being turned away therefore costs an
    // hour as well.
    const Action turnBack{this, [this, map, now] {
                              RollbackMapTouch(map->ID, now->ID);
                              GlobalCache::LevelNodeUI() = GlobalCache::LevelNodeUI2();
                              MapGO();
                          }};
    const std::string refusal = gate->Info + map->GetTaskTip(map->GetTask(gate->ValueIF()), true);
    UISystem::GetTipDialogue(refusal, gate->Icon, gate->Name, turnBack);
    return true;
}

bool UIFormLevel::TryTrainer(const DataMapItem* trainer) {
    const DataMap* map = CurrentMap();
    const DataMapTask* task = map->NowTask();
    // A trainer tied to a task keeps quiet while a different one is current. With no current task
    // this check does not hold him back.
    if (trainer->IsTaskShow && task && task->Value != trainer->ID) return false;
    if (PlayerSystem::GetIsUnLockNPC(map->ID, trainer->ID)) return false;
    OrderCombat(trainer);
    return true;
}

bool UIFormLevel::TryEvent(const DataMapItem* stage) {
    const DataMapEvent* event = CurrentMap()->GetEvent(stage->ValueEvent());
    if (!event) return false;
    // The event's own Odds multiply the general chance: at a general 0.1, an event with 3 comes up
    // when the roll is below 0.3.
    const float odds = GlobalSystem::Data().Game_RandomEvent_Odds * static_cast<float>(event->Odds);
    return Mathc::Random() < odds && MapGoEvent(event);
}

bool UIFormLevel::TryWild(const DataMapItem* stage) {
    // A missed roll passes the turn on, so a later wild stage on the same node gets a roll of its
    // own.
    if (Mathc::Random() >= stage->CombatOdds()) return false;
    OrderCombat(stage);
    return true;
}

bool UIFormLevel::MapGoEvent(const DataMapEvent* data) {
    // Answering false for an event without choices lets the caller go on looking, instead of
    // stopping at a dialogue that offers nothing to press.
    if (!data || data->Choose.empty()) return false;
    AudioSystem::Play(AudioUIType::Button);
    std::vector<UISelectData> options;
    for (const DataMapEventItem& choice : data->Choose) {
        // The callback holds a reference to the choice, so the loop must not copy it and the event
        // has to outlive the dialogue.
        options.push_back({choice.Button, {this, [this, &choice] { OnChoose(choice); }}});
    }
    UISystem::GetTipSelect(data->Info, options, true, true, data->Title);
    return true;
}

void UIFormLevel::OnChoose(const DataMapEventItem& choice) {
    const DataMap* map = CurrentMap();
    if (choice.IsCombat()) {
        AudioSystem::Play(AudioUIType::Button);
        const DataMapItem* stage = map->GetNodeEvent(choice.ValueCombat());
        // This path leaves MapGO out, so choosing a battle does not in itself spend the hour.
        UISystem::GetTip(choice.Info, {this, [stage] { StartBattle(stage); }});
        return;
    }
    // The reward is given before MapGO, so the rebuild already shows a monster that has joined the
    // party.
    UISystem::GetTip(GiveReward(*map, choice));
    MapGO();
}

void UIFormLevel::MapTask() {
    const DataMap* map = CurrentMap();
    const DataMapTask* task = map->NowTask();
    if (task && IsTaskDone(*map, *task)) PlayerSystem::SetUnLockTask(map->ID, task->ID);
}

// Identifiers are compared as they are: looking up one that names no stage would answer the map's first.
bool UIFormLevel::IsTaskDone(const DataMap& map, const DataMapTask& task) const {
    if (task.IsGo()) return map.Now()->ID == task.Value;
    const std::string& fought = GlobalCache::LevelNodeCombat();
    // Having fought the right stage last is not enough: it must also be recorded as unlocked.
    if (task.IsCombat()) return fought == task.Value && PlayerSystem::GetIsUnLockNPC(map.ID, fought);
    // During MapGO the selection is already cleared, so the stage put aside comes first. Outside
    // it the selection counts, and with neither the stage fought last is compared.
    const DataMapItem* touched = mapTaskNode ? mapTaskNode : dataSelect.Node;
    return (touched ? touched->ID : fought) == task.Value;
}

bool UIFormLevel::OrderTree(const DataLevel* level, const DataMapItem* node) {
    const DataMap* map = level->Map();
    const std::string tree = node->ValueTree();
    const int wait = PlayerSystem::GetUnLockTree(map->ID, node->ID, tree, node->ValueTreeTime());
    // A tree that is still growing costs nothing: the harvest time is not renewed and no hour
    // passes.
    if (wait > 0) {
        UISystem::GetTip(Format(GlobalSystem::String()._Text_UI_Tree_Time, wait));
        return false;
    }

    // Saved before the loot is looked up, so a harvest that yields nothing starts the wait again
    // too.
    PlayerSystem::SetUnLockTree(map->ID, node->ID, tree);
    const DataGoods* loot = map->GetGoods(tree);
    // A tree without a loot entry ends up like a draw that gave nothing: the player is told so,
    // the hour passes and the answer is still true.
    const SaveItemList goods = loot ? loot->Get() : SaveItemList{};
    if (goods.empty()) {
        UISystem::GetTip(GlobalSystem::String()._Text_UI_Tree_No);
    } else {
        UISystem::GetTipAward(goods);
    }
    MapGO();
    return true;
}
