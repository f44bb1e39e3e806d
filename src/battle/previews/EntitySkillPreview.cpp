/*
 * Draws the ground shape of a skill in preparation and keeps it current. Init stores caster,
 * target, skill and plan, and VSMoveUpdate redraws each frame while the caster lives. Freeze draws
 * once more and starts a countdown, after which Recycle drops the references and returns the
 * object through SkillPreviewSystem. Refresh picks the shape from the skill's type, and a shared
 * helper finds the point aimed at.
 */
#include "battle/previews/EntitySkillPreview.h"

#include "battle/ai/SkillCastPlan.h"
#include "battle/combat/CombatSystem.h"
#include "battle/fighter/EntityBase.h"
#include "battle/previews/SkillPreviewMesh.h"
#include "battle/previews/SkillPreviewSystem.h"
#include "battle/scene/PlayerControl.h"
#include "data/DataSystem.h"
#include "engine/core/Time.h"

namespace {

constexpr float ShortestFreeze = 0.01f;
constexpr float NarrowestSpread = 8, NarrowestSwing = 20, WidestSpread = 180;  // degrees
constexpr float SmallestCircle = 0.35f, PlainCircle = 0.75f;
constexpr float ShortestReach = 0.5f;
constexpr float ThinnestStrip = 0.25f, PlainStrip = 0.35f;

}  // namespace

void EntitySkillPreview::InitComponent() {
    // The mesh sits on this same node and is fetched once on creation, so later uses from the pool
    // keep it.
    meshView = GetNode().GetOrAdd<SkillPreviewMesh>();
    meshView->InitComponent();
}

void EntitySkillPreview::Init(const Fighter& newCaster, const Fighter& newTarget, const DataSkill& newSkill,
                              std::shared_ptr<const SkillCastPlan> newPlan) {
    caster = newCaster;
    target = newTarget;
    skill = DataSystem::GetSkillCache(&newSkill);
    plan = std::move(newPlan);
    isFrozen = false;
    IsControl = true;
    GetNode().SetActive(true);
    Refresh();
}

void EntitySkillPreview::VSMoveUpdate() {
    if (!IsControl) return;
    // Only the caster's death ends the preview here. Without a plan, a dead target merely leaves
    // aimed shapes undrawn.
    if (!isFrozen) return caster.IsAlive() ? Refresh() : Recycle();
    // The countdown uses the frame time without the game speed, so the frozen shape stays equally
    // long at every speed.
    freezeTimer -= engine::Time::Delta();
    if (freezeTimer <= 0) Recycle();
}

void EntitySkillPreview::Freeze(float time) {
    if (!IsControl) return;
    isFrozen = true;
    freezeTimer = std::max(time, ShortestFreeze);
    // The last redraw: from now on VSMoveUpdate only counts down, so the shape stays as it is at
    // this moment.
    Refresh();
}

void EntitySkillPreview::Recycle() {
    // A second call after the object was put away stops here; otherwise the same node would go
    // into the pool twice.
    if (!IsControl && !GetNode().IsActive()) return;
    IsControl = isFrozen = false;
    caster = target = nullptr;
    skill = nullptr;
    plan = nullptr;
    meshView->Clear();
    // Comes last, since the object may be handed to another caster from then on.
    SkillPreviewSystem::Push(*this);
}

void EntitySkillPreview::Refresh() {
    // Cleared first, so that each path that draws nothing leaves an empty mesh rather than the
    // shape of the frame before.
    meshView->Clear();
    const Ref<EntityBase> body = caster.Body();
    if (!body) return;
    // Tested before the attack type: a skill that works on its own caster gets the circle in
    // SelfColor whatever its TypeEff says.
    if (SaveEntityControl::IsSelfEffectSkill(*skill->Data)) return DrawSelfCircle(*body);
    meshView->SetColor(GetAttackColor());
    skill->TypeEff == DataEffectType::Attack ? DrawAttack(*body) : DrawMeleeSector(*body);
}

void EntitySkillPreview::DrawSelfCircle(const EntityBase& body) {
    meshView->SetColor(SelfColor);
    meshView->DrawCircle(body.PointNext, GetCircleRadius());
}

void EntitySkillPreview::DrawMeleeSector(const EntityBase& body) {
    // The larger of the two ranges wins: a DistanceR of 1 with a hit range of 1.4 draws a sector
    // 1.4 long.
    const float reach = std::max(skill->DistanceR, CombatSystem::GetMeleeHitRange(*skill->Data));
    // A swing is at least 20 degrees wide, although GetSpreadAngle alone may go down to 8.
    DrawSector(body, reach, std::max(GetSpreadAngle(), NarrowestSwing));
}

void EntitySkillPreview::DrawForwardSector(const EntityBase& body) {
    DrawSector(body, GetPreviewDistance(), GetSpreadAngle());
}

void EntitySkillPreview::DrawAttack(const EntityBase& body) {
    switch (skill->TypeCreate) {
        case DataSkillCreateType::Forward:
        case DataSkillCreateType::Parabola: return DrawForwardSector(body);
        case DataSkillCreateType::UpDowon:
        case DataSkillCreateType::Point: return DrawTargetCircle(body);
        case DataSkillCreateType::Diffusion: return DrawDiffusionRects(body);
        case DataSkillCreateType::None: return;
    }
}

void EntitySkillPreview::DrawSector(const EntityBase& body, float radius, float angle) {
    Vec2 point;
    if (!TryGetTargetPoint(body, false, point)) return;
    // The mesh takes a direction, so the caster's point is subtracted. The sector's length comes
    // from the radius, not from how far away the target is.
    meshView->DrawSector(body.PointNext, point - body.PointNext, radius, angle);
}

void EntitySkillPreview::DrawTargetCircle(const EntityBase& body) {
    Vec2 point;
    if (TryGetTargetPoint(body, true, point)) meshView->DrawCircle(point, GetCircleRadius());
}

void EntitySkillPreview::DrawDiffusionRects(const EntityBase& body) {
    // An Aoe of 0 gives the plain width 0.35, and one of 0.1 is widened to 0.25 to stay visible.
    const float width = std::max(skill->Aoe > 0 ? skill->Aoe : PlainStrip, ThinnestStrip);
    // The rays start at a fixed angle of 0 and step by OffsetAngle, so this shape needs no target.
    meshView->DrawRectRays(body.PointNext, 0, skill->OffsetAngle, skill->Number, GetPreviewDistance(), width);
}

float EntitySkillPreview::GetCircleRadius() const {
    if (skill->Aoe > 0) return skill->Aoe;
    // Without an Aoe, half the attack range serves: 1 gives 0.5, while 0.4 would give 0.2 and is
    // raised to 0.35. With neither value the circle is 0.75.
    return skill->AttackRange > 0 ? std::max(skill->AttackRange * 0.5f, SmallestCircle) : PlainCircle;
}

float EntitySkillPreview::GetPreviewDistance() const {
    const float nearby = skill->Aoe > 0 ? skill->Aoe : skill->AttackRange;
    // Distance comes first, then Aoe, then AttackRange. The floor leaves something to see even if
    // all three are 0.
    return std::max(skill->Distance > 0 ? skill->Distance : nearby, ShortestReach);
}

float EntitySkillPreview::GetSpreadAngle() const {
    // The offset applies to either side, hence the doubling: a rate of 0.5 and an offset of 30
    // give 30 degrees. An offset of 0 still gives 8.
    return std::clamp(std::abs(caster.Save()->AttHitRate() * skill->OffsetAngle) * 2, NarrowestSpread, WidestSpread);
}

Color EntitySkillPreview::GetAttackColor() const {
    return PlayerControl::IsLocalTeam(caster.Team()) ? PlayerAttackColor : EnemyAttackColor;
}

bool EntitySkillPreview::TryGetTargetPoint(const EntityBase& body, bool usePlanOffset, Vec2& point) const {
    // A plan takes precedence over the live target, and its answer is final even if it has no
    // point. `usePlanOffset` matters only here: circles ask for the target point, sectors for the
    // direction point.
    if (plan) return usePlanOffset ? plan->TryGetTargetPoint(point) : plan->TryGetDirectionTargetPoint(point);
    if (!target.IsAlive()) return false;
    point = CombatSystem::GetSkillTargetPoint(body, *skill->Data, target.Body()->PointNext);
    return true;
}
