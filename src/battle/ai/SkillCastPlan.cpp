/*
 * Draws the scatter of one shot and works out the point it aims at. Create fills in caster, target
 * and skill before RefreshRandom, which does nothing without a caster and a skill. The aim is a
 * fixed point if one was set, otherwise it follows the living target, and the drawn offset is
 * added on each query.
 */
#include "battle/ai/SkillCastPlan.h"

#include "battle/combat/CombatSystem.h"
#include "battle/combat/WayFindSystem.h"
#include "battle/fighter/EntityBase.h"
#include "data/records/DataSkill.h"

namespace {
constexpr int TargetOffsetTryCount = 16;
}

SkillCastPlan SkillCastPlan::Create(const Fighter& caster, const Fighter& target, const DataSkill& skill) {
    SkillCastPlan plan;
    plan.Caster = caster;
    plan.Target = target;
    plan.Skill = &skill;
    plan.RefreshRandom();
    return plan;
}

float SkillCastPlan::Inaccuracy() const {
    return Skill->OffsetAngle() * Caster.Save()->AttHitRate();
}

void SkillCastPlan::RefreshRandom() {
    if (!Caster || !Skill) return;
    AngleOffset = 0;
    TargetOffset = Vec2(0);
    UpDownHeightScale = 1;

    using enum DataSkillCreateType;
    const float spread = Inaccuracy();
    const DataSkillCreateType type = Skill->TypeCreate();
    if (type == Forward) AngleOffset = Mathc::Random(spread);
    if (type == Parabola || type == Point || type == UpDowon) TargetOffset = GetRandomTargetOffset(spread);
    // A spread of 20 and a draw of 0.5 give 1 - 0.1 = 0.9. The scale never falls below 0.
    if (type == UpDowon) UpDownHeightScale = std::max(0.0f, 1 - spread * Mathc::Random() * 0.01f);
}

// Prefers a scatter that lands inside the skill area and takes the first that does. If all tries
// fail, one more is pulled to the area's edge, and the base is subtracted because callers expect
// an offset.
Vec2 SkillCastPlan::GetRandomTargetOffset(float offset) const {
    Vec2 base{0};
    if (offset == 0 || !TryGetBaseTargetPoint(base)) return CombatSystem::GetRandomScatterOffset(offset);
    for (int attempt = 0; attempt < TargetOffsetTryCount; ++attempt) {
        const Vec2 scatter = CombatSystem::GetRandomScatterOffset(offset);
        if (WayFindSystem::IsInSkillArea(base + scatter)) return scatter;
    }
    return WayFindSystem::ClampToSkillArea(base + CombatSystem::GetRandomScatterOffset(offset)) - base;
}

bool SkillCastPlan::BindTarget(const Fighter& target) {
    // The previous target stays when the new one is refused.
    if (!target.IsAlive()) return false;
    Target = target;
    return true;
}

bool SkillCastPlan::TryGetBaseTargetPoint(Vec2& point) const {
    point = targetPoint.value_or(Vec2(0));
    // A fixed point counts even after the target has died.
    if (targetPoint) return true;
    if (!HasTarget()) return false;
    point = Target.Body()->PointNext;
    if (const auto caster = Caster.Body(); caster && Skill) {
        point = CombatSystem::GetSkillTargetPoint(*caster, *Skill, point);
    }
    return true;
}

bool SkillCastPlan::TryGetScatterTargetPoint(Vec2& point) const {
    if (!TryGetBaseTargetPoint(point)) return false;
    // Clamped again, since the target may have moved after the offset was drawn.
    point = WayFindSystem::ClampToSkillArea(point + TargetOffset);
    return true;
}
