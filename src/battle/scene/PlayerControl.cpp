/*
 * Gives a player's object its frames and hands the player's start-up and monster queries to its
 * AI. Init needs AI to be bound, and sets up the GlobalCache state before the AI creates the
 * player and its monster.
 */
#include "battle/scene/PlayerControl.h"

#include "battle/fighter/EnemySystem.h"
#include "battle/fighter/EntityBase.h"
#include "data/GlobalCache.h"
#include "data/player/PlayerSystem.h"
#include "frame/GameSystem.h"
#include "frame/input/InputSystem.h"

// VSUpdate runs even before the game starts; VSMoveUpdate needs both enabled input and a started
// game.
void PlayerControlBase::OnFrame() {
    if (!InputSystem::IsInputEnable) return;
    VSUpdate();
    if (GameSystem::IscGameStart) VSMoveUpdate();
}

// While there is no local player, the answer is false for both sides.
bool PlayerControl::IsLocalTeam(EntityTeamType team) {
    const Ref<PlayerControl> local = PlayerSystem::Local();
    return local && local->ControlTeam == team;
}

void PlayerControl::Bind(engine::Binder& bind) {
    bind("ControlTeam", ControlTeam);
    bind("AI", AI);
}

void PlayerControl::OnDestroyed() {
    if (const auto game = GameSystem::Instance()) game->RecyclePlayer();
}

void PlayerControl::Init() {
    InitState();
    AI->InitPlayer();
    AI->OrderEntity();
}

void PlayerControl::InitState() {
    GlobalCache::Data().InitState();
}

bool PlayerControl::IsOnField(const SaveEntityPtr& save) const {
    return static_cast<bool>(EnemySystem::GetEntity(save));
}
