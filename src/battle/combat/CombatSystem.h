// Turns the use of a skill into what happens on the field; the monsters' own operations then do the numbers.
// CombatSystem.cpp resolves what lands, CombatSystemLaunch.cpp aims and fires. Whatever can land late takes its
// caster as a Fighter, since the body may be someone else's by then.
#pragma once

#include "battle/fighter/Fighter.h"
#include "frame/PathData.h"

class EntityItem;
class EntityItemHulu;
class EntitySpawn;
class FunctionDisplayOfPoolPush;
class SkillCastPlan;
enum class EntityItemHuluType;

class CombatSystem {
public:
    static constexpr engine::LayerMask EntityLayerMask = LayerMaskOf(Layers::Player, Layers::Enemy);
    static constexpr engine::LayerMask SpawnLayerMask = LayerMaskOf(Layers::Spawn);

    // A melee blow. Walls in the way take it first.
    static void OrderHurt(EntityBase& entity, const DataSkill& skill, EntityBase& enemy);
    static float GetMeleeHitRange(const DataSkill& skill);
    // Hits every foe within the skill's area around the point.
    static void OrderAOEAttack(const Fighter& entity, const DataSkill& skill, Vec2 Point);
    // Real damage to every foe on the field.
    static void OrderAOEAttack(const Fighter& entity, int value);
    // Gives a monster that was hit the buff that the skill carries.
    static void OrderBuffAttack(EntityBase& entity, const DataSkill& skill);
    // Skills that a monster uses on itself. Their spawn appears at its feet unless a point is given.
    static void OrderCure(EntityBase& entity, const DataSkill& skill);
    static void OrderCure(EntityBase& entity, const DataSkill& skill, Vec2 spawnPoint);
    static void OrderBuff(EntityBase& entity, const DataSkill& skill);
    static void OrderBuff(EntityBase& entity, const DataSkill& skill, Vec2 spawnPoint);
    // Empty when the skill leaves nothing behind.
    static Ref<EntitySpawn> OrderSpawn(const Fighter& entity, const DataSkill& skill, Vec2 point);
    static Ref<EntitySpawn> OrderSpawn(const Fighter& entity, const DataSkill& skill, const std::string& id,
                                       Vec2 point);
    static void OrderSpawnIfAny(const Fighter& entity, const DataSkill& skill, Vec2 point);

    // Fires one bullet at the enemy. The plan, which may be null, fixes how far the shot strays.
    static void OrderAttack(EntityBase& entity, const DataSkill& skill, const Fighter& enemy, SkillCastPlan* plan);
    static void OrderAttack(EntityBase& entity, const std::string& id, const Fighter& enemy, SkillCastPlan* plan);
    // From `point`, heading `rotate` degrees.
    static void OrderAttack(const Fighter& entity, const DataSkill& skill, const Fighter& enemy, Vec2 point,
                            Vec2 pointTarget, float rotate);
    // Lands on a spot without a bullet, at once or when its warning has run out.
    static void OrderPointAttack(EntityBase& entity, const DataSkill& skill, const Fighter& enemy, SkillCastPlan* plan);
    // The bullets of skill `id` that burst out around a bullet's end.
    static void OrderAttackDiffusionBullet(const Fighter& entity, const DataSkill& skillParent, const std::string& id,
                                           const Fighter& enemy, Vec2 point);
    // Some skills land only part of the way from the caster to the target.
    static Vec2 GetSkillTargetPoint(const EntityBase& entity, const DataSkill& skill, Vec2 target);
    static Vec2 GetRandomScatterOffset(float offset);
    static float GetRotationWithOffset(Vec2 start, Vec2 end, float angleOffset);

    // A missing effect is skipped, and so is a hit's or an ailment's that would crowd the field (EffectCrowd).
    static Ref<FunctionDisplayOfPoolPush> OrderFX(Vec2 point, const std::string& id, DataEntityClassType type);
    static Ref<FunctionDisplayOfPoolPush> OrderFX(Vec2 point, const std::string& id, CombatFxType type);
    static void OrderSkillHitFX(Vec2 point, const DataSkill& skill);
    // The floating number of an HP change, if the player wants those.
    static void OrderHPText(Vec2 point, int value, DataAttackType type, const std::string& info);
    // A word that swells above a point; `done` runs when it has gone.
    static void OrderCheer(Vec2 point, const std::string& text, Action done);
    // Gives a floating text back, at rest.
    static void PushText(Ref<Node> label);
    // A speech bubble above that side's trainer.
    static void OrderDialogue(const std::string& info, EntityTeamType type);

    static Ref<EntityItemHulu> OrderHulu(const std::string& id, Vec2 start, Vec2 end, EntityItemHuluType Type);
    static Ref<EntityItem> OrderDorp(const std::string& id, Vec2 start, Vec2 end, EntityTeamType Type);
    static Vec2 GetMapPoint(Vec2 point);

private:
    struct PointTarget {
        Vec2 point;
        bool isInRange;
    };

    // Damage, then experience or knock-back, then the carried buff. An area pushes only if the skill has force.
    enum class Push { Always, IfForceful };
    static void Strike(const Fighter& entity, const DataSkill& skill, EntityBase& enemy, Vec2 from, Push push);
    static void OrderMissFX(Vec2 point);
    static bool TryBlockMeleeByWall(EntityBase& entity, const DataSkill& skill, const EntityBase& enemy, float range);
    static Ref<EntitySpawn> TryGetMeleeBlockWall(const EntityBase& entity, const EntityBase& enemy, Vec2& point);

    static PointTarget GetPointSkillTarget(const EntityBase& entity, const DataSkill& skill, const EntityBase& enemy,
                                           const SkillCastPlan* plan);
    static bool ShouldUsePointWarning(const DataSkill& skill);
    static bool OrderPointWarning(const Fighter& entity, const DataSkill& skill, const Fighter& enemy,
                                  PointTarget target);
    static void ResolvePointAttack(const Fighter& entity, const DataSkill& skill, const Fighter& enemy,
                                   PointTarget target);
};
