/*
 * Settles what a skill does to fighters and walls, and shows the effects, numbers and lines that
 * go with it. Melee goes through OrderHurt, which tries walls, then reach, then the blow itself;
 * skill bursts go through OrderAOEAttack. Both meet in Strike, which deals damage, pays for a
 * kill, pushes back and adds buffs. Effects started here go through OrderFX, where crowded ones
 * are dropped, so its result can be empty.
 */
#include "battle/combat/CombatSystem.h"

#include <limits>

#include "battle/BattleScreens.h"
#include "battle/bullets/BulletSystem.h"
#include "battle/combat/WayFindSystem.h"
#include "battle/effects/SkillLook.h"
#include "battle/fighter/EnemySystem.h"
#include "battle/fighter/EntityBase.h"
#include "battle/fighter/EntityColliderRef.h"
#include "battle/items/EntityItemHulu.h"
#include "battle/scene/SceneControl.h"
#include "battle/spawns/SpawnSystem.h"
#include "data/DataSystem.h"
#include "data/GlobalCache.h"
#include "data/config/GlobalSystem.h"
#include "data/records/DataSkill.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "frame/components/Functions.h"
#include "frame/helpers/LC.h"

namespace {

// The most colliders that one area hit sees, and the most walls that one blow runs into.
constexpr size_t MaxAoeColliders = 10;
constexpr int MaxMeleeWallChecks = 32;

constexpr Vec2 DialogueOffset{0, 2.5f};
constexpr int DialogueLineLength = 20;
constexpr Vec2 CheerOffset{0, 1};
constexpr float CheerScale = 1.3f, CheerSeconds = 0.8f;

void RewardKill(const Fighter& killer, const EntityBase& victim) {
    // The killer may have left the field by the time its blow lands; then nobody is paid.
    if (const auto body = killer.Body()) body->OrderExp(victim.Save);
}

std::string DescribeBlow(const DataSkill& skill) {
    return fmt::format("释放技能={} 属性={}", skill.ID, EnumName(skill.TypeClass()));
}

Ref<EntityItem> TakeThrown(const std::string& figure, Vec2 start) {
    const Ref<EntityItem> item = BulletSystem::GetItem(figure);
    item->GetNode().SetPosition(start);
    return item;
}

}  // namespace

void CombatSystem::Strike(const Fighter& entity, const DataSkill& skill, EntityBase& enemy, Vec2 from, Push push) {
    // OrderHurtSkill answers true for a kill: the killer is then paid and the dead are not pushed.
    // Melee pushes even at an AttRepel of 0, an area hit only above it.
    if (enemy.OrderHurtSkill(entity, skill)) {
        RewardKill(entity, enemy);
    } else if (push == Push::Always || skill.AttRepel() > 0) {
        enemy.OrderRepel(from, skill.AttRepel());
    }
    OrderBuffAttack(enemy, skill);
}

// Measures between the fighters' PointNext. A wall in the way is dealt with first, and may use up
// the blow before the enemy's distance is looked at.
void CombatSystem::OrderHurt(EntityBase& entity, const DataSkill& skill, EntityBase& enemy) {
    const float range = GetMeleeHitRange(skill);
    if (TryBlockMeleeByWall(entity, skill, enemy, range)) return;
    if (glm::distance(entity.PointNext, enemy.PointNext) > range) {
        // Out of reach, the miss is shown on the way to the enemy at the limit of the reach.
        return OrderMissFX(Mathc::MoveToDist(entity.PointNext, enemy.PointNext, range));
    }
    LC::P(DescribeBlow(skill));
    OrderSkillHitFX(enemy.PointNext, skill);
    Strike(entity, skill, enemy, entity.PointNext, Push::Always);
    OrderSpawnIfAny(entity, skill, enemy.PointNext);
}

float CombatSystem::GetMeleeHitRange(const DataSkill& skill) {
    // OffsetAngle scales the common reach: 1.5 with an Entity_Think_AttRange of 2 reaches 3.
    return skill.OffsetAngle() * GlobalSystem::Data().Entity_Think_AttRange;
}

// True means that the blow is spent. Each pass hits the nearest wall left on the line: one that
// stands stops the blow, one that breaks lets it go on to the next with its full damage. After
// MaxMeleeWallChecks broken walls the blow ends too.
bool CombatSystem::TryBlockMeleeByWall(EntityBase& entity, const DataSkill& skill, const EntityBase& enemy,
                                       float range) {
    const int hurt = entity.Save->GetSkillValue(skill);
    for (int broken = 0; broken < MaxMeleeWallChecks; ++broken) {
        Vec2 point{0};
        const Ref<EntitySpawn> wall = TryGetMeleeBlockWall(entity, enemy, point);
        if (!wall) return false;
        // A wall beyond the reach ends the blow as a miss, since the enemy stands behind it.
        if (glm::distance(entity.PointNext, point) > range) {
            OrderMissFX(Mathc::MoveToDist(entity.PointNext, point, range));
            return true;
        }
        LC::P(DescribeBlow(skill) + " 被墙体阻挡");
        OrderSkillHitFX(point, skill);
        if (!wall->OrderHurt(hurt, skill.TypeAtt(), "")) return true;
    }
    return true;
}

// Sets point only when it finds a wall; of two at the same distance the first one seen stays.
Ref<EntitySpawn> CombatSystem::TryGetMeleeBlockWall(const EntityBase& entity, const EntityBase& enemy, Vec2& point) {
    const Vec2 way = enemy.PointNext - entity.PointNext;
    const auto hits =
        engine::Physics::Raycast(entity.PointNext, engine::Normalized(way), glm::length(way), SpawnLayerMask);
    Ref<EntitySpawn> nearest;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const engine::CastHit& hit : hits) {
        const Ref<EntitySpawn> spawn = EntityColliderRef::GetSpawn(hit.collider);
        if (!spawn || !spawn->CanBlockMelee(entity.TeamType) || hit.distance >= nearestDistance) continue;
        nearest = spawn;
        nearestDistance = hit.distance;
        point = hit.point;
    }
    return nearest;
}

void CombatSystem::OrderAOEAttack(const Fighter& entity, const DataSkill& skill, Vec2 Point) {
    auto aoeColliders = engine::Physics::OverlapCircle(Point, skill.Aoe(), EntityLayerMask);
    // The cap counts colliders before teammates and the dead are passed over, so these use up
    // places as well.
    if (aoeColliders.size() > MaxAoeColliders) aoeColliders.resize(MaxAoeColliders);
    for (const auto& collider : aoeColliders) {
        const Ref<EntityBase> enemy = EntityColliderRef::GetEntity(collider);
        if (!enemy || enemy->IsDie() || enemy->TeamType == entity.Team()) continue;
        Strike(entity, skill, *enemy, Point, Push::IfForceful);
    }
}

void CombatSystem::OrderAOEAttack(const Fighter& entity, int value) {
    for (const Ref<EntityBase>& enemy : EnemySystem::GetEntitys(entity.Team())) {
        if (enemy->IsDie()) continue;
        // Plain damage with no skill behind it, so there is no push and no buff.
        if (enemy->OrderHurt(value, DataAttackType::Real, "", DataSkillAddType::None)) RewardKill(entity, *enemy);
    }
}

void CombatSystem::OrderBuffAttack(EntityBase& entity, const DataSkill& skill) {
    // Strike calls this after the damage, so the target may already be dead.
    if (entity.IsDie() || !skill.IsBuff()) return;
    for (const CombatBuffData& buff : entity.OrderBuff(skill.AddValue())) {
        if (buff.Type == CombatBuffType::Cure) entity.PlayBuffFX(buff.Key);
    }
}

void CombatSystem::OrderCure(EntityBase& entity, const DataSkill& skill) {
    OrderCure(entity, skill, entity.Position());
}

void CombatSystem::OrderCure(EntityBase& entity, const DataSkill& skill, Vec2 spawnPoint) {
    const auto stat = static_cast<float>(entity.Save->Control().AttackStat(skill.TypeAtt()));
    // Rounds up: an Attack of 0.25 with a stat of 50 cures 13.
    entity.OrderCure(Mathc::CeilToInt(skill.Attack() * stat), skill.TypeAtt(), "");
    OrderSkillHitFX(entity.Position(), skill);
    OrderSpawnIfAny(entity, skill, spawnPoint);
}

void CombatSystem::OrderBuff(EntityBase& entity, const DataSkill& skill) {
    OrderBuff(entity, skill, entity.Position());
}

void CombatSystem::OrderBuff(EntityBase& entity, const DataSkill& skill, Vec2 spawnPoint) {
    // A skill without a buff still shows its hit and leaves its spawn.
    if (skill.IsBuff()) entity.OrderBuff(skill.AddValue());
    OrderSkillHitFX(entity.Position(), skill);
    OrderSpawnIfAny(entity, skill, spawnPoint);
}

Ref<EntitySpawn> CombatSystem::OrderSpawn(const Fighter& entity, const DataSkill& skill, Vec2 point) {
    return OrderSpawn(entity, skill, skill.AddSpawn(), point);
}

Ref<EntitySpawn> CombatSystem::OrderSpawn(const Fighter& entity, const DataSkill& skill, const std::string& id,
                                          Vec2 point) {
    // A skill may name no spawn, and the answer is then empty.
    return DataSkill::HasConfigValue(id) ? SpawnSystem::OrderSpawn(entity, skill, id, point) : nullptr;
}

void CombatSystem::OrderSpawnIfAny(const Fighter& entity, const DataSkill& skill, Vec2 point) {
    OrderSpawn(entity, skill, point);
}

Ref<FunctionDisplayOfPoolPush> CombatSystem::OrderFX(Vec2 point, const std::string& id, DataEntityClassType type) {
    // The kind of fighter becomes a folder in the id, as in kind/id.
    return OrderFX(point, fmt::format("{}/{}", EnumName(type), id), CombatFxType::HitEntity);
}

Ref<FunctionDisplayOfPoolPush> CombatSystem::OrderFX(Vec2 point, const std::string& id, CombatFxType type) {
    const bool canCrowd = EffectCrowd::IsCrowding(type);
    EffectCrowd& crowd = BulletSystem::Crowd();
    // Asked before the pool, so that a refused effect takes no object out.
    if (canCrowd && !crowd.HasRoom(type, id, point, engine::Time::Now())) return nullptr;
    const auto fx = BulletSystem::GetFX(type, id);
    if (!fx) return nullptr;
    fx->GetNode().SetPosition(point);
    fx->StartEvent(id);
    // Noted only once the effect really plays; a missing template must not use up room.
    if (canCrowd) crowd.Note(type, id, point, engine::Time::Now(), fx->Timer);
    return fx;
}

void CombatSystem::OrderSkillHitFX(Vec2 point, const DataSkill& skill) {
    SkillLook::PlayHit(point, *DataSystem::GetSkillCache(&skill));
}

void CombatSystem::OrderMissFX(Vec2 point) {
    OrderFX(point, GlobalSystem::Data().Default_Combat_Skill_No, CombatFxType::Buff);
}

void CombatSystem::OrderHPText(Vec2 point, int value, DataAttackType type, const std::string& info) {
    if (GlobalCache::Data().IsText) BattleScreens::Get().ShowHP(point, value, type, info);
}

void CombatSystem::OrderCheer(Vec2 point, const std::string& text, Action done) {
    const Ref<Node> label = BattleScreens::Get().GetFloatingText(point + CheerOffset, text);
    if (label) engine::tween::Scale(label, CheerScale, CheerSeconds);
    // The wait runs on the scene, not on the label, so done is called even when there was no
    // label.
    SceneControl::instance->Delay(CheerSeconds, [label, done] {
        PushText(label);
        done();
    });
}

void CombatSystem::PushText(Ref<Node> label) {
    if (!label) return;
    // A tween still running would go on scaling the label after the pool has handed it out again.
    engine::Tween::KillAll(label);
    label->SetLocalScale(1);
    BattleScreens::Get().PushFloatingText(label);
}

void CombatSystem::OrderDialogue(const std::string& info, EntityTeamType type) {
    // A stand point of (3, 0) puts the line at (3, 2.5).
    BattleScreens::Get().ShowDialogue(SceneControl::StandPoint(type) + DialogueOffset, info, DialogueLineLength);
}

Ref<EntityItemHulu> CombatSystem::OrderHulu(const std::string& id, Vec2 start, Vec2 end, EntityItemHuluType Type) {
    const auto gourd = TakeThrown(GlobalSystem::Data().Default_Hulu, start).As<EntityItemHulu>();
    gourd->Init(id, end, Type);
    return gourd;
}

Ref<EntityItem> CombatSystem::OrderDorp(const std::string& id, Vec2 start, Vec2 end, EntityTeamType Type) {
    const Ref<EntityItem> item = TakeThrown(GlobalSystem::Data().Default_Item, start);
    item->Init(id, end, Type);
    return item;
}

Vec2 CombatSystem::GetMapPoint(Vec2 point) {
    return WayFindSystem::ClampToMoveArea(point);
}
