// The player in the battle scene: the anchor through which the player's side is created and reached.
#pragma once

#include "battle/ai/AICombatPlayer.h"
#include "data/player/PlayerSide.h"

// Offers a player's object its frames while input is enabled.
class PlayerControlBase : public PlayerSide {
public:
    void OnFrame() override;
    Vec2 Position() const { return GetNode().Position(); }

protected:
    virtual void VSUpdate() {}
    // Only while game steps run.
    virtual void VSMoveUpdate() {}
};

class PlayerControl : public PlayerControlBase {
public:
    // Whether this is the side of the scene's player.
    static bool IsLocalTeam(EntityTeamType team);

    void Bind(engine::Binder& bind) override;
    void OnDestroyed() override;

    void Init() override;
    void InitEntity() override { AI->InitPlayerEntity(); }
    bool IsComplete() const override { return AI->IsComplete(); }
    bool IsOnField(const SaveEntityPtr& save) const override;
    // The player's monster on the field, if there is one.
    Ref<EntityBase> Entity() const { return AI->Entity(); }

    EntityTeamType ControlTeam = EntityTeamType::TeamA;
    Ref<AICombatPlayer> AI;

private:
    static void InitState();
};
