// Shows on the ground where the skill that a monster is preparing will go. It follows caster and target until the
// skill is committed, then stands still for a moment and returns to the pool.
#pragma once

#include "battle/fighter/Fighter.h"

class DataCacheSkill;
class SkillCastPlan;
class SkillPreviewMesh;

class EntitySkillPreview : public engine::Component {
public:
    static constexpr Color SelfColor{0.2f, 1, 0.35f, 0.28f};
    static constexpr Color PlayerAttackColor{0.25f, 0.65f, 1, 0.25f};
    static constexpr Color EnemyAttackColor{1, 0.2f, 0.18f, 0.25f};

    void Init(const Fighter& newCaster, const Fighter& newTarget, const DataSkill& newSkill,
              std::shared_ptr<const SkillCastPlan> newPlan);
    void VSMoveUpdate();
    void Freeze(float time);
    void Recycle();

    void OnCreated() override { InitComponent(); }

    bool IsControl = false;

private:
    void InitComponent();
    void Refresh();
    void DrawSelfCircle(const EntityBase& body);
    void DrawMeleeSector(const EntityBase& body);
    void DrawForwardSector(const EntityBase& body);
    void DrawAttack(const EntityBase& body);
    void DrawSector(const EntityBase& body, float radius, float angle);
    void DrawTargetCircle(const EntityBase& body);
    void DrawDiffusionRects(const EntityBase& body);

    float GetCircleRadius() const;
    float GetPreviewDistance() const;
    float GetSpreadAngle() const;
    Color GetAttackColor() const;
    bool TryGetTargetPoint(const EntityBase& body, bool usePlanOffset, Vec2& point) const;

    Fighter caster, target;
    const DataCacheSkill* skill = nullptr;
    std::shared_ptr<const SkillCastPlan> plan;
    Ref<SkillPreviewMesh> meshView;
    float freezeTimer = 0;
    bool isFrozen = false;
};
