/*
 * Finds the controls below the scene's node and drives them through the hooks of SceneControlBase.
 * Init collects them, Inited loads the save and, in a scene with a player, starts the battle and
 * subscribes to the frame and day-end events, which are then passed on to the controls. The static
 * functions reach the current scene through instance, so other battle code needs no reference to
 * it.
 */
#include "battle/scene/SceneControl.h"

#include "battle/scene/SceneCombatControl.h"
#include "battle/scene/SceneMenu.h"
#include "battle/scene/SceneRendererControl.h"
#include "battle/scene/SceneUIControl.h"
#include "data/GlobalCache.h"
#include "engine/scene/World.h"
#include "frame/GameSystem.h"
#include "frame/SceneSystem.h"
#include "frame/TimeSystem.h"

namespace {

constexpr int DayEndOrder = 21;
constexpr float LoadSaveDelay = 0.1f;

// A scene leaves out the controls that it has no use for.
void RunOn(std::initializer_list<Ref<SceneControlBase>> controls, void (SceneControlBase::*operation)()) {
    // The pointer to a virtual member still calls the override of each control, so naming the
    // base's function is enough.
    for (const auto& control : controls) {
        if (control) ((*control).*operation)();
    }
}

}  // namespace

// Needs a live scene with a SceneUIControl; unlike the two queries below, it does not check for
// one.
void SceneControl::OrderTip(const std::string& info, float time) {
    instance->UC->OrderTip(info, time);
}

bool SceneControl::IsOverNPC() {
    return !instance || !instance->CC || instance->CC->IsOverNPC();
}

SaveEntityList SceneControl::EntitysNPC() {
    return instance && instance->CC ? instance->CC->Entity() : SaveEntityList{};
}

Vec2 SceneControl::StandPoint(EntityTeamType team) {
    return instance->PlayerTFs.at(ToInt(team))->Position();
}

Vec2 SceneControl::CombatPoint(EntityTeamType team) {
    return instance->PlayerCombatTFs.at(ToInt(team))->Position();
}

void SceneControl::Bind(engine::Binder& bind) {
    // Read first because it decides whether the remaining fields are bound at all; a scene without
    // a player need not supply them.
    bind("Scene_CreatePlayer", Scene_CreatePlayer);
    if (!Scene_CreatePlayer) return;
    bind("RectMap", RectMap);
    bind("PlayerTFs", PlayerTFs);
    bind("PlayerCombatTFs", PlayerCombatTFs);
    bind("PrefGrid", PrefGrid);
}

void SceneControl::Init() {
    ER = GetNode().GetInChildren<SceneEnemyRefreshControl>();
    RC = GetNode().GetInChildren<SceneRendererControl>();
    CC = GetNode().GetInChildren<SceneCombatControl>();
    UC = GetNode().GetInChildren<SceneUIControl>();
    // UC is set up apart from the others, and only with a player. Such a scene must therefore have
    // this control.
    if (Scene_CreatePlayer) UC->Init();
    RunOn({ER, RC, CC}, &SceneControlBase::Init);
}

void SceneControl::Inited() {
    // The save comes first, since the battle start below relies on loaded data.
    GlobalCache::LoadSave();
    if (SceneSystem::Type == SceneType::Combat) GlobalCache::StateType = GameStateType::None;
    if (Scene_CreatePlayer) StartBattle();
    // Scheduled in every scene, with or without a player; LoadSave then does nothing where there
    // is no menu.
    Delay(LoadSaveDelay, LoadSave);
}

// The order matters. The other controls are ready before the game systems complete their start,
// and the time and cache finish loading before StartGame. CC comes after all of that, as it
// creates monsters and puts up banners through UC. It is called directly, so a scene with a player
// must have one.
void SceneControl::StartBattle() {
    TimeSystem::AddEventOrder({this, &SceneControl::DayEnd}, TimeEventType::DayEnd, DayEndOrder);
    TimeSystem::AddEvent({this, &SceneControl::VSUpdate}, TimeEventType::VSUpdate);
    RunOn({UC, ER, RC}, &SceneControlBase::Inited);
    GameSystem::Instance()->InitComplete();
    TimeSystem::LoadSave();
    GlobalCache::LoadSaveEnd();
    GameSystem::StartGame();
    CC->Inited();
    InitGrid();
}

void SceneControl::VSUpdate() {
    RunOn({ER, RC, CC}, &SceneControlBase::VSUpdate);
}

void SceneControl::DayEnd() {
    RunOn({ER, RC, CC}, &SceneControlBase::DayEnd);
}

void SceneControl::SaveGame(bool) {
    GameSystem::Instance()->Save();
}

void SceneControl::LoadSave() {
    if (const auto menu = engine::World::Find<SceneMenu>()) menu->LoadSave();
}

void SceneControl::InitGrid() {
    EPCGrid.Reset(PrefGrid);
}
