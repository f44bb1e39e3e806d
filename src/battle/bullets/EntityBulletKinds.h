// The three kinds of bullet that a template can carry. They differ only in their path.
#pragma once

#include "battle/bullets/EntityBulletBase.h"

// Flies straight, or homes on its target.
class EntityBulletLine : public EntityBulletBase {};

// Flies straight too; its caster starts it above the target, heading down.
class EntityBulletUpDowon : public EntityBulletBase {};

// Is lobbed along an arc to a point, which may creep after the target.
class EntityBulletParabola : public EntityBulletBase {
public:
    using EntityBulletBase::SetTarget;

    void Init(const Fighter& owner, const DataSkill& Data) override;
    void SetPositionAndRotation(Vec2 position, float rotation) override;
    void SetTarget(Vec2 point) override;
    void VSMove() override;
    void Recycle() override;
    void OrderHurt(EntityBase& victim, int hurt) override;

protected:
    void VSMoveBullet() override;
    Vec2 GetSpawnPoint() const override;

private:
    float bezierHeight = 0;  // as a share of the distance
    Vec2 pointStart{0};
    Vec2 pointHeight{0};  // the curve's control point
    Vec2 pointBezier{0};
    Vec2 pointBezierNext{0};  // where it was a step ago
    float StepDistance = 0;
    float StepValue = 0;  // how much of the arc is done
    float traveledDistance = 0;
    std::optional<Vec2> hitSpawnPoint;  // only while it is hitting a monster
};
