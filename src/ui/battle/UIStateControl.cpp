/*
 * Drives the menus, the speed control and the end of a battle. VSUpdate runs each frame, updates
 * the menus and asks twice a second whether the battle is decided. Such checks meet in
 * TryRefreshGameStateNow, which opens the result page once; a check that must not be lost but
 * cannot run yet is kept in the pending flags and retried by a single task. Init has to run after
 * Bind and before the first update, since it resets those flags and sets up the bound menus.
 */
#include "ui/battle/UIStateControl.h"

#include "battle/fighter/EnemySystem.h"
#include "battle/fighter/EntityBase.h"
#include "battle/previews/SkillPreviewSystem.h"
#include "battle/scene/PlayerControl.h"
#include "data/DataSystem.h"
#include "data/GlobalCache.h"
#include "data/config/GlobalSystem.h"
#include "data/player/PlayerSystem.h"
#include "engine/core/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/helpers/Mathu.h"
#include "ui/UISystem.h"
#include "ui/battle/cards/UIMenuCombatControl.h"
#include "ui/battle/menus/UIMenuEntityControl.h"
#include "ui/battle/menus/UIMenuItemControl.h"
#include "ui/battle/menus/UIMenuOptionControl.h"
#include "ui/battle/menus/UIMenuOrderControl.h"
#include "ui/battle/menus/UIMenuSkillControl.h"
#include "ui/battle/result/UIMenuGameOverControl.h"

namespace {

// Pvp and CombatMan have tables of their own and other level types share the default one. The
// CombatMan text is a format that takes the opponent's name, or an empty one if the map has no
// current NPC.
std::string OutcomeText(GameStateType state) {
    const GlobalConfigString& texts = GlobalSystem::String();
    if (GlobalCache::LevelType() == LevelType::Pvp) return texts.Dict_GameStateType_Pvp[state];
    if (GlobalCache::LevelType() != LevelType::CombatMan) return texts.Dict_GameStateType_Default[state];
    const DataMapNPC* npc = DataSystem::GetLevel()->Map()->NowNpc();
    return Format(texts.Dict_GameStateType_Man[state], npc ? npc->Name : "");
}

}  // namespace

void UIStateControl::Bind(engine::Binder& bind) {
    bind("Pages", Pages);
    bind("ButtonGameSpeed", ButtonGameSpeed);
    bind("ButtonGameSpeed2", ButtonGameSpeed2);
    bind("ImageGameSpeed", ImageGameSpeed);
    bind("ImageGameSpeedBack", ImageGameSpeedBack);
    bind("TextGameSpeed", TextGameSpeed);
    bind("SpeedColors", SpeedColors);
    bind("TFPaused", TFPaused);
    bind("TFMenu", TFMenu);
    bind("TFOperation", TFOperation);
    bind("ButtonADSkill", ButtonADSkill);
    bind("ButtonADCatch", ButtonADCatch);
    bind("ButtonADAward", ButtonADAward);
    bind("SC", SC);
    bind("EC", EC);
    bind("OC", OC);
    bind("IC", IC);
    bind("OrderC", OrderC);
    bind("CC", CC);
    bind("GC", GC);
}

void UIStateControl::Init() {
    timer = 0;
    isGameOvering = isEntityLevelFlowRunning = false;
    // The task flag has to be cleared along with the tasks. If it stayed true with no task
    // running, QueueRefreshGameState would never start another.
    pendingRefreshGameState = pendingRefreshGameStateIsOver = refreshGameStateTask = false;
    StopTasks();

    SC->Init(this);
    EC->Init(this);
    OC->Init(this);
    IC->Init(this);
    GC->Init();
    OrderC->Init();
    CC->Init();

    Mathu::AddButton(ButtonGameSpeed, {this, [this] { SetGameSpeed(); }});
    Mathu::AddButton(ButtonGameSpeed2, {this, [this] { SetGameSpeed(0); }});
    TFMenu->SetActive(false);
    TFOperation->SetActive(false);
    InitAD();
    RecycleSpeed();
}

void UIStateControl::VSUpdate() {
    timer += engine::Time::Delta();
    if (timer > GameStateRefreshInterval) {
        timer = 0;
        RefreshGameState();
    }
    // The check above runs without a local player too, but the menus and cards below are then left
    // alone.
    if (!PlayerSystem::IsLocal()) return;

    if (Entity()->IsDie() && !OC->IsLock()) OnReSelect();
    if (!PlayerSystem::LocalAI()->IsPlayerAI()) {
        SC->VSUpdate();
        EC->VSUpdate();
        OrderC->VSUpdate();
    } else if (!TFMenu->IsActive()) {
        // The computer's landings are not reported here, so the first monster that it has on the field brings up
        // the way out.
        InitAuto();
    }
    CC->VSUpdate();
}

void UIStateControl::Refresh() {
    EC->Refresh();
}

Ref<EntityBase> UIStateControl::Entity() {
    const Ref<PlayerControl> local = PlayerSystem::Local();
    return local ? local->Entity() : nullptr;
}

void UIStateControl::SetGameSpeed(int speed) {
    valGameSpeed = speed;
    InitGameSpeed();
}

// Clamps the stored setting before the lookup: 2 gives index 3, 9 is treated as 3 and gives index
// 4, and -1 gives index 1. No setting leads to index 0, so this never pauses.
void UIStateControl::RecycleSpeed() {
    SetGameSpeed(SetSpeed[std::clamp<int>(GlobalCache::Data().Set_Speed, 0, SetSpeed.size() - 1)]);
}

void UIStateControl::InitGameSpeed() {
    Mathu::SetActive(ButtonGameSpeed2, valGameSpeed != 0);
    // Stepping on from the fastest index, 4, gives 5, which equals the table size and becomes 0, a
    // pause. The test is kept in a variable because the color below still needs it after the
    // reset.
    const bool isWrapped = valGameSpeed >= std::ssize(Speed);
    if (isWrapped) valGameSpeed = 0;

    ImageGameSpeedBack->SetTint(SpeedColors.at(isWrapped ? 1 : 0));
    ImageGameSpeed->SetFillAmount(SpeedFill.at(valGameSpeed));
    TextGameSpeed->SetText(GlobalSystem::String().Dict_UI_Game_Speed[valGameSpeed]);
    TFPaused->SetActive(valGameSpeed == 0);
    GameSystem::SetGameSpeed(Speed[valGameSpeed]);
}

// The menus are filled before the branch, so they are ready whether the player or the computer is
// in charge.
void UIStateControl::InitPlayer() {
    SC->InitSkill();
    EC->InitEntity();
    IC->InitItem();
    OrderC->InitStart();
    if (PlayerSystem::LocalAI()->IsPlayerAI()) return InitAuto();
    TFMenu->SetActive(true);
    TFOperation->SetActive(true);
}

void UIStateControl::InitAuto() {
    // This also stops VSUpdate from calling InitAuto again on the next frame, since it tests
    // TFMenu.
    TFMenu->SetActive(true);
    TFOperation->SetActive(false);
    OC->OrderAuto();
    // Goes to ShowPage directly, because OnSeletMenu would also raise the exit prompt.
    ShowPage(MenuOptionType::Exit);
}

void UIStateControl::ShowPage(MenuOptionType type) {
    Mathu::SetActive(Pages, false);
    // Pages must follow the order of the enum: Entity has the value 2 and shows the third page.
    Pages.at(ToInt(type))->SetActive(true);
}

void UIStateControl::OnSeletMenu(MenuOptionType type) {
    ShowPage(type);
    if (type != MenuOptionType::Exit) return;

    const GlobalConfigString& texts = GlobalSystem::String();
    if (GlobalCache::LevelType() == LevelType::CombatMan) {
        UISystem::GetTipMin(texts._Text_Combat_Exit_Over);
    } else {
        // Confirming calls OnExitGame, which gives the battle up through RefreshGameState(true).
        UISystem::GetTipSelect(texts._Text_Combat_Exit, {this, &UIStateControl::OnExitGame});
    }
}

void UIStateControl::OnReSelect() {
    SC->Recycle();
    EC->InitEntity();
    // VSUpdate comes here while OC is unlocked, so the lock keeps a dead monster from resetting
    // the menus each frame.
    OC->OrderLock(true);
}

void UIStateControl::OrderEntity(const SaveEntityPtr& entity) {
    if (!PlayerSystem::IsLocal()) return;
    PlayerSystem::LocalAI()->OrderEntity(entity);
    OC->ReturnMain();
}

// A level-up ends here as well, so the skills are set up again to take in one just learned. The
// field may be empty by then, hence the test before InitComponent.
void UIStateControl::OrderReturnMain() {
    OC->ReturnMain();
    SC->InitSkill();
    EC->Refresh();
    if (const Ref<EntityBase> entity = Entity(); entity && entity->Save) entity->InitComponent();
}

void UIStateControl::OnShowNPC() {
    CC->OrderSetShow(1, true);
}

void UIStateControl::OrderAddEntity(const SaveEntityPtr& save, EntityTeamType type) {
    CC->AddEntity(save, type);
    CC->OrderSetShow(true);
}

void UIStateControl::OrderRemoveEntity(const SaveEntityPtr& save, EntityTeamType type) {
    CC->RemoveEntity(save, type);
    if (type == EntityTeamType::TeamA) {
        // The menus get no frames until the next monster lands, and would go on offering this one's skills.
        SC->Recycle();
        EC->Refresh();
    }
    // Queued, so that unlike a periodic check it survives a level-up or a stopped game.
    QueueRefreshGameState(false);
}

// Giving up during a level-up, for example, cannot take effect now, so it is queued and ends the
// battle once the flow is over.
void UIStateControl::RefreshGameState(bool isOver) {
    if (TryRefreshGameStateNow(isOver)) return;
    // A periodic check may be dropped, since the next one follows soon.
    if (isOver || pendingRefreshGameState) QueueRefreshGameState(isOver);
}

bool UIStateControl::CanRefreshGameStateNow() const {
    return !isGameOvering && !isEntityLevelFlowRunning && GameSystem::IscGameStart;
}

// True means that the check ran, even if nothing was decided. Giving up counts as a defeat without
// asking EnemySystem.
bool UIStateControl::TryRefreshGameStateNow(bool isOver) {
    if (!CanRefreshGameStateNow()) return false;
    const GameStateType state = isOver ? GameStateType::Defeated : EnemySystem::StateGameOver();
    if (state == GameStateType::None) return true;

    // Set before the result page opens, so any later check is turned away and the page cannot open
    // twice.
    isGameOvering = true;
    SkillPreviewSystem::HideAll();
    Mathu::SetActive(ButtonADAward, state == GameStateType::Victory && GlobalCache::LevelType() != LevelType::Secret);
    // Giving up while paused would otherwise leave the speed at 0 behind the result page.
    RecycleSpeed();
    GC->GameOvers(state, OutcomeText(state));
    return true;
}

void UIStateControl::QueueRefreshGameState(bool isOver) {
    pendingRefreshGameState = true;
    // Combined with |=, so a plain check queued after a surrender does not erase it.
    pendingRefreshGameStateIsOver |= isOver;
    // The exchange returns the old flag, so a second request joins the running task instead of
    // starting another.
    if (!std::exchange(refreshGameStateTask, true)) StartTask(RefreshGameStateLater());
}

// The first wait lets the killing blow finish: its experience, and so a level-up, comes after the death.
engine::Task UIStateControl::RefreshGameStateLater() {
    do {
        co_await engine::NextFrame{};
    } while (!isGameOvering && !TryRefreshGameStateNow(pendingRefreshGameStateIsOver));
    pendingRefreshGameState = pendingRefreshGameStateIsOver = refreshGameStateTask = false;
}
