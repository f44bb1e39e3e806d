/*
 * Takes a skill from its choice to its last shot. BeginSkill finds the target, draws the plans and
 * starts the first shot. A melee shot goes through approach, cast, lunge and sometimes a retreat,
 * while any other is cast on the spot and resolved at once. FinishSkillShot then begins the next
 * shot or returns to thinking, and StopSkill gives the whole skill up when its target is lost and
 * cannot be replaced.
 */
#include "battle/ai/EntityComponentAI.h"
#include "battle/combat/CombatSystem.h"
#include "battle/combat/WayFindSystem.h"
#include "battle/fighter/EntityBase.h"
#include "battle/previews/SkillPreviewSystem.h"
#include "data/DataSystem.h"
#include "data/config/GlobalSystem.h"

namespace {

constexpr float PreviewFreezeSeconds = 0.15f;
// Squared, so it stands for a distance of 0.01.
constexpr float SameSpotSqrDistance = 0.0001f;
// A lunge ends where the two bodies overlap a little, but always within these shares of the blow's reach.
constexpr float BodyOverlap = 0.8f;
constexpr float StopShareMin = 0.4f, StopShareMax = 0.8f;
constexpr int StandSearchRings = 3;

float DesireAfter(DataEffectType effect) {
    const GlobalConfigData& config = GlobalSystem::Data();
    if (effect == DataEffectType::Cure) return config.Entity_AttDesire_Add_Attack_Cure;
    if (effect == DataEffectType::Buff) return config.Entity_AttDesire_Add_Attack_Buff;
    return config.Entity_AttDesire_Add_Attack;
}

}  // namespace

bool EntityComponentAI::BeginSkill(const std::string& id) {
    // Built aside, so that a refusal for want of a target leaves the skill in progress as it was.
    AIThinkSkill next(*DataSystem::GetSkill(id));
    // A combat skill looks for its target anew. Others look only when they have none, and go ahead
    // even if none is found.
    if (next.IsTargetRequired() || !IsTargetValid()) FindTarget();
    if (next.IsTargetRequired() && !IsTargetValid()) return false;
    // Needs the target found above, since the scatter is drawn around it.
    next.InitCastPlans(entity, enemy);
    skill.emplace(std::move(next));
    BeginShot();
    return true;
}

// Runs before every shot, so a melee skill of several shots walks up again if the target has moved
// away.
void EntityComponentAI::BeginShot() {
    if (!RefreshSkillTarget()) return StopSkill();
    if (skill->IsMeleeSkill()) return BeginApproach();
    BeginCast();
}

// True also for a skill that needs no target. When the old target is gone, all plans are bound to
// the new one, or the remaining shots would still aim at the old.
bool EntityComponentAI::RefreshSkillTarget() {
    if (!skill->IsTargetRequired() || IsTargetValid()) return true;
    if (!FindTarget()) return false;
    skill->BindTarget(enemy);
    return true;
}

void EntityComponentAI::BeginApproach() {
    HidePreview();
    SetState(AIActionState::Approach, 0);
    stateDuration = GetApproachDuration();  // at the speed of the state just entered
    // Checked at once, so a target already within reach is met with a cast in the same step.
    UpdateApproach();
}

void EntityComponentAI::UpdateApproach() {
    if (!RefreshSkillTarget()) return StopSkill();
    if (IsTimeUp()) {
        Data().SetAttDesire(GlobalSystem::Data().Entity_AttDesire_Add_Attack_MoveTo_Lose);
        return StopSkill();
    }
    if (MeleeTargetDistance() <= MeleeCastDistance()) return BeginCast();
    FaceTarget();
    // Ordered again on each step, because the target may be moving.
    entity->OrderMove(enemy.Body()->PointNext);
}

void EntityComponentAI::BeginCast() {
    entity->OrderStopMove();
    FaceTarget();
    // Without a living enemy, as a cure may find, this changes nothing in the plans.
    skill->BindTarget(enemy);
    SetState(AIActionState::Cast, skill->GetCurrentInterval());
    // The preview gets the very plan that the shot will use, so both show the same scatter.
    SkillPreviewSystem::Show(entity, enemy.Living(), &skill->Data, skill->CurrentPlan());
}

void EntityComponentAI::UpdateCast() {
    // A blow is wound up for the monster within reach; only a ranged skill can turn to another.
    if (skill->IsMeleeSkill()) {
        if (!IsTargetValid()) return StopSkill();
        FaceTarget();
    } else if (!RefreshSkillTarget()) {
        return StopSkill();
    }
    if (IsTimeUp()) CommitSkill();
}

void EntityComponentAI::CommitSkill() {
    const bool isMelee = skill->IsMeleeSkill();
    // The lock and the plan have to come before UseShot, since CurrentPlan goes by the shots
    // fired: for the first of 3 shots it is plan 0, and after UseShot it would be plan 1.
    if (isMelee) LockMeleeTarget();
    const auto plan = skill->CurrentPlan();
    skill->UseShot();
    SkillPreviewSystem::Freeze(entity, PreviewFreezeSeconds);
    Data().SetAttDesire(DesireAfter(skill->Cache.TypeEff));

    if (isMelee) return BeginLunge();
    // The record and the plan are passed on their own, because the shot can clear `skill` while it
    // is being resolved.
    ResolveSkill(skill->Data, *plan);
    FinishSkillShot();
}

void EntityComponentAI::ResolveSkill(const DataSkill& data, SkillCastPlan& plan) {
    if (data.TypeEff() == DataEffectType::Buff) return CombatSystem::OrderBuff(*entity, data);
    if (data.TypeEff() == DataEffectType::Cure) return CombatSystem::OrderCure(*entity, data);
    if (data.TypeCreate() == DataSkillCreateType::Point)
        return CombatSystem::OrderPointAttack(*entity, data, enemy, &plan);
    CombatSystem::OrderAttack(*entity, data, enemy, &plan);
}

// Fixes the end of the lunge, so a target that walks on does not bend its path. The target point
// is set first, as the move point is measured from it.
void EntityComponentAI::LockMeleeTarget() {
    meleeTargetPoint = enemy.Body()->PointNext;
    meleeMovePoint = GetMeleeMovePoint();
    attackForward = entity->PointNext - meleeTargetPoint;
    if (SqrDistance(entity->PointNext, meleeTargetPoint) <= SameSpotSqrDistance) {
        // Two bodies on one spot give no direction, so a level one away from the target is taken.
        // At equal x it points to smaller x.
        attackForward = {meleeTargetPoint.x >= entity->PointNext.x ? -1 : 1, 0};
    }
    skill->CurrentPlan()->SetTargetPoint(meleeTargetPoint);
}

void EntityComponentAI::BeginLunge() {
    Travel(AIActionState::Lunge, meleeMovePoint);
}

void EntityComponentAI::UpdateLunge() {
    if (IsTargetValid() && !IsTravelOver()) return;
    // The blow lands only if the target lives and the monster has come to a halt by itself. One
    // that runs out of time on the way misses, and its shot is spent all the same.
    const bool strikes = IsTargetValid() && !entity->IsMove();
    entity->OrderStopMove();
    if (strikes) return ResolveMeleeSkill();
    FinishSkillShot();
}

void EntityComponentAI::ResolveMeleeSkill() {
    CombatSystem::OrderHurt(*entity, skill->Data, *enemy.Body());
    // The blow may have cleared `skill`, so it is checked again before use.
    if (skill && skill->Cache.TypeEff == DataEffectType::MoveBack) return BeginRetreat();
    FinishSkillShot();
}

void EntityComponentAI::BeginRetreat() {
    // SpeedR is here the length of the step back. With attackForward (3, 4) and SpeedR 2 the
    // monster goes back by (1.2, 1.6) from where it now stands.
    const Vec2 back = entity->PointNext + engine::Normalized(attackForward) * skill->Cache.SpeedR;
    Travel(AIActionState::Retreat, GetMeleeStandPoint(CombatSystem::GetMapPoint(back)));
}

void EntityComponentAI::UpdateRetreat() {
    if (!IsTravelOver()) return;
    entity->OrderStopMove();
    FinishSkillShot();
}

void EntityComponentAI::FinishSkillShot() {
    // The shot itself can end the monster, as when it breaks a wall that explodes.
    if (!skill) return;
    // Unlike StopSkill, this leaves the preview that CommitSkill has just frozen.
    if (skill->IsComplete()) return EnterThink(0);
    BeginShot();
}

void EntityComponentAI::StopSkill() {
    HidePreview();
    EnterThink(0);
}

void EntityComponentAI::HidePreview() {
    SkillPreviewSystem::Hide(entity);
}

float EntityComponentAI::MeleeTargetDistance() const {
    return glm::distance(entity->PointNext, enemy.Body()->PointNext);
}

float EntityComponentAI::MeleeCastDistance() const {
    return skill->Cache.DistanceR;
}

float EntityComponentAI::MeleeHitDistance() const {
    return CombatSystem::GetMeleeHitRange(skill->Data);
}

float EntityComponentAI::MeleeCollisionDistance() const {
    return (entity->CollisionRadius() + enemy.Body()->CollisionRadius()) * BodyOverlap;
}

float EntityComponentAI::MeleeStopDistance() const {
    const float reach = MeleeHitDistance();
    // With a reach of 2 the stop lies between 0.8 and 1.6. Radii of 1 and 0.5 give 1.2, which
    // stands, while 1.5 and 1 give 2, cut to 1.6.
    return Mathc::Limit(MeleeCollisionDistance(), StopShareMin * reach, StopShareMax * reach);
}

float EntityComponentAI::MeleeLockDistance() const {
    return glm::distance(entity->PointNext, meleeTargetPoint);
}

Vec2 EntityComponentAI::GetMeleeMovePoint() const {
    // From 5 away with a stop of 1.2 the monster moves 3.8. If it is already closer than the stop
    // it does not move forward.
    return CombatSystem::GetMapPoint(engine::MoveTowards(entity->PointNext, meleeTargetPoint, MeleeMoveDistance()));
}

Vec2 EntityComponentAI::GetMeleeStandPoint(Vec2 point) {
    Vec2 cell{0};
    // If no free cell turns up in the search, the point itself has to do.
    return WayFindSystem::TryGetMove(point, StandSearchRings, cell, true) ? cell : point;
}
