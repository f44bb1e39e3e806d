/*
 * Bends the shared flight into an arc: the lobbed bullet walks a Bezier curve by the share of the
 * straight distance it has covered, and bursts when that share reaches 1. SetPositionAndRotation
 * must come before SetTarget, which measures the arc from the start point.
 */
#include "battle/bullets/EntityBulletKinds.h"

#include "data/config/GlobalSystem.h"

namespace {

constexpr float ShortestArc = 0.001f;
constexpr float CreepPerGuided = 0.005f;  // the share of the gap closed in a step, for each point of Guided

}  // namespace

void EntityBulletParabola::Init(const Fighter& owner, const DataSkill& Data) {
    EntityBulletBase::Init(owner, Data);
    const float highest = GuidedAngle();
    bezierHeight = Mathc::Random(highest * GlobalSystem::Data().Entity_Bullet_Bezier_Height_Min, highest);
}

void EntityBulletParabola::SetPositionAndRotation(Vec2 position, float rotation) {
    EntityBulletBase::SetPositionAndRotation(position, rotation);
    pointStart = pointBezier = pointBezierNext = position;
}

void EntityBulletParabola::SetTarget(Vec2 point) {
    pointTarget = point;
    traveledDistance = StepValue = 0;
    // The lower bound keeps StepDistance above zero, since StepValue is divided by it.
    StepTimer = StepDistance = std::max(glm::distance(pointStart, point), ShortestArc);

    const Vec2 back = engine::Normalized(pointStart - point);
    const float height =
        std::max(GlobalSystem::Data().Entity_Bullet_Bezier_Height_Min_Value, StepDistance * bezierHeight);
    // The offset never points down, so the arc rises: from (0, 0) to (10, 0) with a height of 3
    // the control point is (5, 3).
    pointHeight = (pointStart + point) / 2.0f + Vec2(back.y, std::abs(back.x)) * height;
}

void EntityBulletParabola::VSMove() {
    EntityBulletBase::VSMove();
    if (!IsControl) return;
    TurnTo(Mathc::GetRotation2D(pointBezierNext, pointBezier));
    pointBezierNext = pointBezier;
    if (StepValue < 1) return;
    Place();
    OrderStepTimerOver();
}

// The arc takes as long as the straight way would.
void EntityBulletParabola::VSMoveBullet() {
    traveledDistance = std::min(traveledDistance + speedNowValue, StepDistance);
    StepValue = engine::Clamp01(traveledDistance / StepDistance);
    if (Guided() > 0 && IsEnemy()) {
        const Vec2 prey = enemy.Position();
        // At Guided 4 the landing point closes 2% of its gap to the target in a step.
        const float creep = glm::distance(pointTarget, prey) * Guided() * CreepPerGuided;
        pointTarget = engine::MoveTowards(pointTarget, prey, creep);
    }
    moveEnd = pointBezier = Mathc::BezierCurve(pointStart, pointHeight, pointTarget, StepValue);
}

void EntityBulletParabola::Recycle() {
    EntityBulletBase::Recycle();
    StepDistance = StepValue = traveledDistance = 0;
    hitSpawnPoint.reset();
}

void EntityBulletParabola::OrderHurt(EntityBase& victim, int hurt) {
    // GetSpawnPoint reads this during the base call, so that a spawn appears at the hit and not at
    // the landing point.
    hitSpawnPoint = Position();
    EntityBulletBase::OrderHurt(victim, hurt);
    hitSpawnPoint.reset();
}

Vec2 EntityBulletParabola::GetSpawnPoint() const {
    return SkillCache->HasAddSpawn ? hitSpawnPoint.value_or(pointTarget) : Position();
}
