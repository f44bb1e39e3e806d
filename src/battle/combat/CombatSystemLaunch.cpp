/*
 * Aims a skill, then either sends out a bullet or resolves the hit on a spot. For a bullet, the
 * skill's create type decides start, end and heading, and a second overload sets the bullet up.
 * For a spot, one target is worked out, and the strike runs at once or from a warning's callback;
 * both ways end in ResolvePointAttack. A plan, when given, supplies the scatter, which is
 * otherwise rolled here.
 */
#include "battle/ai/SkillCastPlan.h"
#include "battle/bullets/BulletSystem.h"
#include "battle/combat/CombatSystem.h"
#include "battle/combat/WayFindSystem.h"
#include "battle/fighter/EntityBase.h"
#include "battle/previews/EntityPointSkillWarning.h"
#include "data/DataSystem.h"
#include "data/config/GlobalSystem.h"
#include "frame/TimeSystem.h"
#include "frame/helpers/LC.h"

namespace {

constexpr Vec2 Up{0, 1};
constexpr float StraightDown = -90;
constexpr float BurstRadiusShare = 0.3f;  // of the parent bullet's area

// How far a shot of this skill may stray in this caster's hands.
float Inaccuracy(const EntityBase& entity, const DataSkill& skill) {
    // A higher AttHitRate strays more: offset angle 10 at rate 0.5 gives 5.
    return skill.OffsetAngle() * entity.Save->AttHitRate();
}

// Where a shot that lands on a spot comes down, kept on the field. A shot that nobody planned strays once, and a stray
// off the field ends on its edge.
bool TryGetLanding(const SkillCastPlan* plan, Vec2 target, float inaccuracy, Vec2& landing) {
    if (plan) return plan->TryGetScatterTargetPoint(landing);
    landing = WayFindSystem::ClampToSkillArea(target + CombatSystem::GetRandomScatterOffset(inaccuracy));
    return true;
}

// Some spawns bring an effect of their own.
bool ShowsOwnHitFX(const DataSkill& skill) {
    // The table is asked first, so an id it does not hold counts as no spawn and the hit effect
    // still shows.
    if (!skill.HasAddSpawn() || !DataSystem::DictSpawn().Contains(skill.AddSpawn())) return true;
    return DataSystem::GetSpawnCache(skill.AddSpawn())->IsFXCreate;
}

}  // namespace

Vec2 CombatSystem::GetSkillTargetPoint(const EntityBase& entity, const DataSkill& skill, Vec2 target) {
    using enum DataSkillCreateType;
    const DataCacheSkill& cache = *DataSystem::GetSkillCache(&skill);
    const bool landsOnASpot = cache.TypeCreate == Parabola || cache.TypeCreate == UpDowon || cache.TypeCreate == Point;
    if (!landsOnASpot || cache.DistanceR <= 0) return target;
    // A value above 1 is a percentage.
    const float ratio = engine::Clamp01(cache.DistanceR <= 1 ? cache.DistanceR : cache.DistanceR * 0.01f);
    // With the caster at x 0 and the target at x 10, both 0.5 and 50 land at x 5. Exactly 1 is the
    // whole way, while 1.5 is only 1.5 percent of it.
    return glm::mix(entity.PointNext, target, ratio);
}

Vec2 CombatSystem::GetRandomScatterOffset(float offset) {
    if (offset == 0) return Vec2(0);
    // A larger unit means a smaller scatter: offset 10 with unit 5 gives 2. The floor keeps a unit
    // of 0 from dividing by zero.
    const float unit = std::max(GlobalSystem::Data().Entity_Bullet_Random_Vector_Unit, 0.0001f);
    return Mathc::RandomCircle(0, std::abs(offset) / unit);
}

float CombatSystem::GetRotationWithOffset(Vec2 start, Vec2 end, float angleOffset) {
    return Mathc::GetRotation2D(start, end) + angleOffset;
}

void CombatSystem::OrderAttack(EntityBase& entity, const std::string& id, const Fighter& enemy, SkillCastPlan* plan) {
    OrderAttack(entity, *DataSystem::GetSkill(id), enemy, plan);
}

void CombatSystem::OrderAttack(EntityBase& entity, const DataSkill& skill, const Fighter& enemy, SkillCastPlan* plan) {
    if (!enemy.IsAlive()) return;
    if (plan) plan->BindTarget(enemy);
    Vec2 target = GetSkillTargetPoint(entity, skill, enemy.Body()->PointNext);
    if (plan && !plan->TryGetBaseTargetPoint(target)) return;

    const Vec2 pos = entity.Position();
    const float inaccuracy = Inaccuracy(entity, skill);
    const float stray = plan ? plan->AngleOffset : Mathc::Random(inaccuracy);
    Vec2 landing{0};
    switch (skill.TypeCreate()) {
        case DataSkillCreateType::Parabola:
            if (!TryGetLanding(plan, target, inaccuracy, landing)) return;
            // The landing spot has strayed already, so the heading adds nothing more.
            return OrderAttack(entity, skill, enemy, pos, landing, GetRotationWithOffset(pos, landing, 0));
        case DataSkillCreateType::Diffusion:
            // The skill number fans the shots out: offset angle 30 and number 2 give a heading of
            // 60, wherever the enemy is.
            return OrderAttack(entity, skill, enemy, pos, target,
                               skill.OffsetAngle() * static_cast<float>(entity.AISkillNumber()));
        case DataSkillCreateType::UpDowon: {
            if (!TryGetLanding(plan, target, inaccuracy, landing)) return;
            // A less accurate caster drops it from lower down.
            const float height = plan ? plan->UpDownHeightScale : 1 - inaccuracy * Mathc::Random() * 0.01f;
            // Inaccuracy 20 and a roll of 0.5 make the height 0.9; with distance 10 and a landing
            // at (3, 2), the bullet starts at (3, 11).
            const Vec2 above = landing + Up * skill.Distance() * height;
            return OrderAttack(entity, skill, enemy, above, landing, StraightDown + (plan ? 0 : stray));
        }
        default: return OrderAttack(entity, skill, enemy, pos, target, GetRotationWithOffset(pos, target, stray));
    }
}

void CombatSystem::OrderAttack(const Fighter& entity, const DataSkill& skill, const Fighter& enemy, Vec2 point,
                               Vec2 pointTarget, float rotate) {
    const Ref<EntityBulletBase> bullet = BulletSystem::GetBullet(skill);
    if (!bullet) return;
    bullet->Init(entity, skill);
    bullet->SetPositionAndRotation(point, rotate);
    bullet->SetTarget(enemy);
    bullet->SetTarget(pointTarget);
}

void CombatSystem::OrderAttackDiffusionBullet(const Fighter& entity, const DataSkill& skillParent,
                                              const std::string& id, const Fighter& enemy, Vec2 point) {
    const DataSkill* skill = DataSystem::GetSkill(id);
    // Four bullets with offset angle 90 and a parent area of 10 start 3 away from the point, at 0,
    // 90, 180 and 270. At an interval of 0.1 the last is due after 0.3.
    for (int i = 0; i < skill->Number(); ++i) {
        const float angle = skill->OffsetAngle() * static_cast<float>(i);
        const Vec2 start = Mathc::GetPointOnCircle(point, BurstRadiusShare * skillParent.Aoe(), angle);
        // Copies the Fighters but only the skill's pointer, so the skill data has to outlive the
        // delay. The enemy's position is read when the bullet leaves; start and angle are fixed
        // now.
        const auto fire = [=] { OrderAttack(entity, *skill, enemy, start, enemy.Position(), angle); };
        TimeSystem::AddEvent(Action::Unowned(fire), skill->AttIntervalue() * static_cast<float>(i));
    }
}

void CombatSystem::OrderPointAttack(EntityBase& entity, const DataSkill& skill, const Fighter& enemy,
                                    SkillCastPlan* plan) {
    // Buffs and cures work on the caster, so they go through before the enemy has to be alive.
    if (skill.TypeEff() == DataEffectType::Buff) return OrderBuff(entity, skill);
    if (skill.TypeEff() == DataEffectType::Cure) return OrderCure(entity, skill);
    if (!enemy.IsAlive()) return;

    if (plan) plan->BindTarget(enemy);
    const PointTarget target = GetPointSkillTarget(entity, skill, *enemy.Body(), plan);
    if (ShouldUsePointWarning(skill) && OrderPointWarning(entity, skill, enemy, target)) return;
    ResolvePointAttack(entity, skill, enemy, target);
}

CombatSystem::PointTarget CombatSystem::GetPointSkillTarget(const EntityBase& entity, const DataSkill& skill,
                                                            const EntityBase& enemy, const SkillCastPlan* plan) {
    Vec2 point = GetSkillTargetPoint(entity, skill, enemy.PointNext);
    // When the plan has no point, the caster's own spot is marked out of range, which turns a
    // single blow into a miss.
    if (plan && !plan->TryGetBaseTargetPoint(point)) return {WayFindSystem::ClampToSkillArea(entity.PointNext), false};

    const float reach = skill.Distance();
    // A reach of 0 or less has no limit. The distance runs to the enemy itself, not to the partway
    // point.
    const bool isInRange = reach <= 0 || glm::distance(entity.PointNext, enemy.PointNext) <= reach;
    if (!isInRange) point = engine::MoveTowards(entity.PointNext, enemy.PointNext, reach);
    const Vec2 scatter = plan ? plan->TargetOffset : GetRandomScatterOffset(Inaccuracy(entity, skill));
    // The range was settled before the scatter, so a single blow connects however far the point
    // strays.
    return {WayFindSystem::ClampToSkillArea(point + scatter), isInRange};
}

bool CombatSystem::ShouldUsePointWarning(const DataSkill& skill) {
    return skill.TypeCreate() == DataSkillCreateType::Point && skill.Time() > 0 &&
           !SaveEntityControl::IsSelfEffectSkill(skill);
}

bool CombatSystem::OrderPointWarning(const Fighter& entity, const DataSkill& skill, const Fighter& enemy,
                                     PointTarget target) {
    std::string path;
    const auto warning = EntityPointSkillWarning::Get(skill.HasAddSpawn() ? skill.AddSpawn() : skill.ID, path);
    if (!warning) {
        LC::Error("Point skill warning is missing: " + path);
        // False makes the caller strike at once, so a missing warning costs the delay and not the
        // hit.
        return false;
    }
    // Spot and range are frozen at the cast: an enemy that walks off is still struck by a skill
    // without an area.
    const auto strike = [entity, skill = &skill, enemy, target] { ResolvePointAttack(entity, *skill, enemy, target); };
    warning->Init(target.point, skill, path, Action::Unowned(strike));
    return true;
}

void CombatSystem::ResolvePointAttack(const Fighter& entity, const DataSkill& skill, const Fighter& enemy,
                                      PointTarget target) {
    // When the caster has no body any more, nothing lands: no effect, no damage, no spawn.
    if (!entity.Body()) return;
    if (ShowsOwnHitFX(skill)) OrderSkillHitFX(target.point, skill);

    // A skill that only leaves a spawn cannot miss: it skips the blow and places the spawn even
    // out of range.
    const bool onlySpawns = skill.HasAddSpawn() && skill.Attack() <= 0;
    if (skill.Aoe() > 0) {
        OrderAOEAttack(entity, skill, target.point);
    } else if (!onlySpawns) {
        // A miss returns early and so leaves no spawn.
        if (!target.isInRange) return OrderMissFX(target.point);
        if (const auto victim = enemy.Living()) Strike(entity, skill, *victim, target.point, Push::Always);
    }
    OrderSpawnIfAny(entity, skill, target.point);
}
