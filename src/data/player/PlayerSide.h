// What the rules need of the player's side in a battle. The battle's PlayerControl derives from it, and
// PlayerSystem finds it in the scene.
#pragma once

#include "data/Fwd.h"
#include "engine/scene/Component.h"

class PlayerSide : public engine::Component {
public:
    // Builds the side from the party and sends out its first monster.
    virtual void Init() = 0;
    // The party has changed.
    virtual void InitEntity() = 0;
    // The side has a monster on the field.
    virtual bool IsComplete() const = 0;
    // Whether this monster has a live fighter in the battle.
    virtual bool IsOnField(const SaveEntityPtr& save) const = 0;
};
