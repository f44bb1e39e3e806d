// The component that every monster's object carries, whichever side it fights for. It adds the game step, the
// smoothing of the drawn body, the two bars and the body's contacts.
// The object also needs its own collider, and below it an EntityComponentAI, EntityComponentTip and EntityCollider.
#pragma once

#include "battle/fighter/EntityBase.h"

class EntityHPBase;

class EntityEnemy : public EntityBase {
public:
    void InitComponent() override;
    void VSMove() override;
    void VSMoveUpdate() override;
    bool OrderHurt2(int& hurt, DataAttackType type, const std::string& info, DataSkillAddType typeAdd) override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void InitFigure() override;
    void RefreshThinkState(bool force);
    void TouchBullet(engine::Collider& collider);
    // Two monsters racing for one item push each other apart.
    void RepelItemEntity(Ref<EntityBase> other);

    EntityHPBase& HPBar() const { return *EntityHPs.at(0); }
    EntityHPBase& ThinkBar() const { return *EntityHPs.at(1); }

    std::vector<Ref<EntityHPBase>> EntityHPs;  // in tree order
    // What the think bar shows now.
    float lastThinkProg = -1;
    int lastThinkType = -1;
    bool lastThinkVisible = false;
};
