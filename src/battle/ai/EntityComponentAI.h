// Decides what one monster does: it thinks at intervals, wanders, fetches items and uses skills, and carries out the
// orders of its side. It is a state machine whose clock advances with the game step.
// EntityComponentAI.cpp has the thinking and the orders, EntityComponentAISkills.cpp the states of a skill.
#pragma once

#include <optional>

#include "battle/ai/AIThinkSkill.h"
#include "battle/fighter/EntityComponents.h"

class EntityItem;

BOOST_DEFINE_ENUM_CLASS(AIActionState, Think, Move, Item, Approach, Cast, Lunge, Retreat, Order, Exit)
// What the think bar shows.
enum class AIThinkType { Think, Skill, Order, Attack, Exit };

class EntityComponentAI : public EntityComponentBase {
public:
    void Bind(engine::Binder& bind) override { bind("Rect", Rect); }
    using EntityComponentBase::Init;
    void Init(EntityBase& owner);
    void VSMove() override;
    void Recycle() override;

    // Both run the buff check first, which can make the monster refuse.
    bool OrderOperation(PlayerOrderType type);
    bool OrderSkill(const std::string& id);
    void OrderRestart();
    // A negative `elapsed` lengthens the next think.
    void OrderStop(float elapsed);

    AIActionState State() const { return state; }
    float SpeedMoveRate() const;
    float ProgThink() const;
    bool IsProgressVisible() const;
    AIThinkType ThinkType() const;
    bool IsIdle() const { return state == AIActionState::Think; }
    bool IsItem() const { return state == AIActionState::Item; }
    const Ref<EntityItem>& ItemTarget() const { return itemTarget; }
    bool HasFirstThink() const { return hasFirstThink; }
    Ref<EntityBase> Enemy() const { return enemy.Body(); }
    SaveEntity& Data() const;
    const DataSkill* SkillInUse() const { return skill ? &skill->Data : nullptr; }
    int AISkillNumber() const { return skill ? skill->ShotsFired() : 0; }
    // Seconds that a recall takes.
    float ThinkIntervalExit() const;

private:
    void SetState(AIActionState next, float duration);
    // Enters a state that lasts as long as the way takes at that state's speed, and sets off.
    void Travel(AIActionState next, Vec2 point);
    bool IsTimeUp() const { return stateTime >= stateDuration; }
    bool IsTravelOver() const;
    float SpeedThink() const;
    float GetTravelDuration(Vec2 point) const;
    float GetApproachDuration() const;
    float TimeToCover(float distance) const;

    bool FindTarget();
    bool IsTargetValid() const { return enemy.IsAlive(); }
    void FaceTarget();
    bool RefreshSkillTarget();

    // Stops, forgets the skill and looks around. Answers the length of the pause that follows.
    float Pause();
    void EnterThink(float elapsed);
    void UpdateThink();
    void Think();
    // The buff check. True when it leaves the monster no choice of its own, or dead.
    bool ThinkBuff();
    bool TryMoveToItem();
    bool TryUseAutoSkill();
    void BeginRandomMove();
    void BeginMove(Vec2 point);
    void UpdateMove();
    void UpdateItem();
    void BeginOrder(PlayerOrderType type);
    void UpdateOrder();
    void UpdateExit();
    void OnExit();

    bool BeginSkill(const std::string& id);
    void BeginShot();
    void BeginApproach();
    void UpdateApproach();
    void BeginCast();
    void UpdateCast();
    void CommitSkill();
    void ResolveSkill(const DataSkill& data, SkillCastPlan& plan);
    void LockMeleeTarget();
    void BeginLunge();
    void UpdateLunge();
    void ResolveMeleeSkill();
    void BeginRetreat();
    void UpdateRetreat();
    void FinishSkillShot();
    void StopSkill();
    void HidePreview();

    float MeleeTargetDistance() const;
    float MeleeCastDistance() const;
    float MeleeHitDistance() const;
    float MeleeCollisionDistance() const;
    float MeleeStopDistance() const;
    float MeleeLockDistance() const;
    float MeleeMoveDistance() const { return std::max(MeleeLockDistance() - MeleeStopDistance(), 0.0f); }
    Vec2 GetMeleeMovePoint() const;
    static Vec2 GetMeleeStandPoint(Vec2 point);

    engine::Rect Rect{0, 0, 6, 6};  // the area of a random move; only its size is the template's
    Ref<EntityBase> entity;
    Fighter enemy;
    std::optional<AIThinkSkill> skill;
    Ref<EntityItem> itemTarget;
    PlayerOrderType orderType = PlayerOrderType::Att;
    bool hasFirstThink = false;

    AIActionState state = AIActionState::Think;
    float stateTime = 0, stateDuration = 0;  // game seconds

    // Fixed at the moment of a lunge.
    Vec2 attackForward{0};  // from the target back to the monster
    Vec2 meleeTargetPoint{0}, meleeMovePoint{0};
};
