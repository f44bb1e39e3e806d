// An item thrown onto the field. Once it has landed, a monster that may take it does so by walking over it.
#pragma once

#include "battle/BattleTypes.h"

namespace engine {
class SpriteRenderer;
}

class EntityItem : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;
    // Flies from where it is to `landing`.
    void Init(const std::string& id, Vec2 landing, EntityTeamType type);
    // A monster touched it.
    void OrderUse(EntityBase& entity);
    virtual void Recycle();

    Vec2 Position() const { return GetNode().Position(); }

    bool IsComplete = false;                      // it has landed
    EntityTeamType Type = EntityTeamType::TeamA;  // who threw it

protected:
    virtual void InitData();
    virtual void AnimEnd();

    const DataItem* item = nullptr;

private:
    void PlayAnim();
    void InitConfig();
    void SetTouchable(bool isTouchable);

    std::vector<Ref<engine::SpriteRenderer>> renders;  // all fade in; the first shows the item
    Ref<engine::Collider> collider2d;
    Vec2 target{0};
};
