// The look of a monster's body: it wears the species' icon, hops, grows for a boss and announces a star or a boss.
#pragma once

#include "battle/BattleTypes.h"

namespace engine {
class SpriteRenderer;
}

class EntityCollider : public engine::Component {
public:
    static constexpr float BossSize = 1.3f;

    void Bind(engine::Binder& bind) override;
    void Init(EntityBase& owner);
    void VSMoveUpdate();
    // Relative to OrigSize.
    void SetSize(float val);
    float OrigSize() const;

    Ref<Node> Body;
    Ref<Node> TFState;  // the anchor of the marks above the body
    Ref<engine::SpriteRenderer> BodySprite, BodyShadow;

private:
    bool IsBoss() const;

    float JumpHeight = 5, JumpSpeed = 0.5f;
    std::vector<Color> ColorBosss;  // the shadow of an ordinary monster, and of a boss
    Ref<EntityBase> entity;
    float timer = 0;  // hop phase in [0, 2)
    float updateTimer = 0;
};
