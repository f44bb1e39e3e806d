/*
 * Settles a finished battle at once and then shows the result step by step. GameOvers stores the
 * outcome, applies the shared experience, fills the rows and the rewards, and passes the level
 * tasks to Reveal. Reveal is a coroutine that opens the three page nodes in turn and then starts
 * RunGameOverLevelTasks, which goes through the tasks one by one, each started by the callback of
 * the one before. The exit stays locked from GameOvers until the last task has called back.
 */
#include "ui/battle/result/UIMenuGameOverControl.h"

#include "data/DataSystem.h"
#include "data/GlobalCache.h"
#include "data/config/GlobalSystem.h"
#include "data/monster/SaveEntity.h"
#include "data/player/PlayerSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "frame/SceneSystem.h"
#include "frame/audio/AudioSystem.h"
#include "frame/helpers/LC.h"
#include "frame/helpers/Mathu.h"
#include "ui/UIControlSystem.h"
#include "ui/UISystem.h"
#include "ui/battle/result/UIExpEntity.h"
#include "ui/parts/UIPartText.h"
#include "ui/tips/UITipAward.h"

namespace {

constexpr float PauseSeconds = 1, UnfoldSeconds = 0.5f;
// These index PageGameOvers, so the bound list must keep this order.
enum Page { Base, Background, Information };

SaveItemList RollLoot(const DataMap& map) {
    const DataGoods* loot = map.GetGoods();
    return loot ? loot->Get() : SaveItemList{};
}

// Also records the trainer as beaten.
SaveItemList WinTrainerPrize(const DataMap& map) {
    // Without an NPC nothing is recorded and the prize is empty. With one, the prize holds at
    // least the money entry, which goes in front of any rolled goods.
    const DataMapNPC* npc = map.NowNpc();
    if (!npc) return {};
    PlayerSystem::SetUnLockNPC(map.ID, map.Now()->ID);
    SaveItemList prize = npc->IsGoods ? RollLoot(map) : SaveItemList{};
    prize.insert(prize.begin(), SaveItem::New(npc->GetMoney(GlobalCache::LevelNPC)));
    return prize;
}

}  // namespace

void UIMenuGameOverControl::Bind(engine::Binder& bind) {
    bind("PageGameOvers", PageGameOvers);
    bind("PartGOvers", PartGOvers);
    bind("PageGameOverHides", PageGameOverHides);
    bind("Exp", Exp);
    bind("Award", Award);
    bind("TFAwardDefeated", TFAwardDefeated);
    bind("TFNoAward", TFNoAward);
    bind("TFVictory", TFVictory);
    bind("TFDefeat", TFDefeat);
    bind("ButtonGameOver", ButtonGameOver);
}

void UIMenuGameOverControl::Init() {
    Mathu::SetActive(PageGameOvers, false);
    Mathu::SetActive(PageGameOverHides, true);
    Mathu::AddButton(ButtonGameOver, {this, &UIMenuGameOverControl::GameOverExit});
    EPCExp.Reset(Exp);
}

void UIMenuGameOverControl::GameOvers(GameStateType state, const std::string& info) {
    if (!GameSystem::IscGameStart) return;
    GameSystem::StopGame();
    SetGameOverButton(false);
    GlobalCache::StateType = state;
    LC::Error(fmt::format("游戏状态：{0}", EnumName(state)));

    // The order matters: experience is applied before InitExp hands the saves to their rows, and
    // InitGood reads the StateType stored above and fills Goods, which Reveal then tests for
    // emptiness.
    LevelTasks levelTasks = ApplyShareExp();
    InitExp();
    InitGood();
    Mathu::SetActive(PageGameOvers, false);
    Mathu::SetActive(PageGameOverHides, false);
    StartTask(Reveal(state == GameStateType::Victory, info, std::move(levelTasks)));
}

UIMenuGameOverControl::LevelTasks UIMenuGameOverControl::ApplyShareExp() {
    LevelTasks tasks;
    for (const SaveEntityPtr& save : GlobalCache::Data().Entitys()) {
        // Read before ApplyShareExp, which can raise the level. A monster that goes from 5 to 7
        // becomes the task {save, 5, 7}, but only if GetSkills finds something for those levels or
        // an evolution is due.
        const int oldLevel = save->Level;
        if (save->ApplyShareExp() <= 0) continue;
        const bool hasSkills = !DataSystem::GetSkills(save->Data().ID, oldLevel, save->Level).empty();
        if (hasSkills || save->GetEvolveState()) tasks.push_back({save, oldLevel, save->Level});
    }
    return tasks;
}

void UIMenuGameOverControl::InitExp() {
    EPCExp.Recycle();
    for (const SaveEntityPtr& save : GlobalCache::Data().Entitys()) EPCExp.Get<UIExpEntity>()->Init(save);
}

void UIMenuGameOverControl::InitGood() {
    Goods.clear();
    // Goods is already cleared here, so any outcome but victory shows the page without rewards. A
    // victory in another level type also leaves it empty.
    if (GlobalCache::StateType != GameStateType::Victory) return TFAwardDefeated->SetActive(false);

    const DataMap& map = *DataSystem::GetLevel()->Map();
    if (GlobalCache::LevelType() == LevelType::Combat) Goods = RollLoot(map);
    if (GlobalCache::LevelType() == LevelType::CombatMan) Goods = WinTrainerPrize(map);
    Award->Init(Goods);
}

// The text and the tasks are taken by value because the coroutine goes on after GameOvers has
// returned, and references to the caller's objects would dangle across the waits.
engine::Task UIMenuGameOverControl::Reveal(bool isVictory, std::string info, LevelTasks levelTasks) {
    Mathu::SetActive(TFVictory, isVictory);
    Mathu::SetActive(TFDefeat, !isVictory);
    TFNoAward->SetActive(Goods.empty());
    PageGameOvers.at(Base)->SetActive(true);
    co_await engine::Seconds{PauseSeconds};

    // Speech bubbles wait on the game clock, which will not run again.
    UISystem::CS()->SetLayerState(false, UICSLayer::LayerPlayerBefore);
    const Ref<Node> background = PageGameOvers.at(Background);
    background->SetActive(true);
    background->SetLocalScale({1, 0});
    engine::tween::Scale(background, 1.0f, UnfoldSeconds);
    co_await engine::Seconds{UnfoldSeconds};

    const GlobalConfigString& texts = GlobalSystem::String();
    AudioSystem::Play(isVictory ? AudioUIType::Victory : AudioUIType::Defeated);
    PartGOvers.at(0)->Init({isVictory ? texts._Text_Combat_State1 : texts._Text_Combat_State2, info,
                            Goods.empty() ? texts._Text_Combat_StateGet2 : texts._Text_Combat_StateGet1});
    PageGameOvers.at(Information)->SetActive(true);
    RunGameOverLevelTasks(levelTasks, 0, {this, [this] { SetGameOverButton(true); }});
}

void UIMenuGameOverControl::RunGameOverLevelTasks(const LevelTasks& tasks, size_t index, const Action& onComplete) {
    // Also ends an empty list at once. With two tasks, indexes 0 and 1 run and index 2 calls
    // onComplete, which unlocks the exit.
    if (index >= tasks.size()) return onComplete();
    // Captures copies of the list and of onComplete, since Reveal's own list is gone once that
    // coroutine ends. The rows are made again after each task, so they start from the saves as
    // that task left them.
    const auto next = [=, this] {
        InitExp();
        RunGameOverLevelTasks(tasks, index + 1, onComplete);
    };
    const GameOverLevelTask& task = tasks[index];
    UISystem::EntityLevelGameOver(task.Save, task.OldLevel, task.NewLevel, {this, next});
}

void UIMenuGameOverControl::SetGameOverButton(bool state) {
    // The flag is the inverse of the button's state, and GameOverExit checks it as well.
    isLevelTaskRunning = !state;
    ButtonGameOver->SetInteractable(state);
}

void UIMenuGameOverControl::GameOverExit() {
    // A second tap must not cost a second hour.
    if (isLevelTaskRunning || SceneSystem::IsLoading()) return;
    GlobalCache::DayTimeEnd();
    SceneSystem::LoadScene(SceneSystem::ScreenScene, SceneType::UI);
}
