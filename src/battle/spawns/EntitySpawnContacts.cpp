// What a spawn does to the monsters and bullets that run into it. Nothing counts just after it was placed, and only
// the teams that it targets ever do.
#include "battle/bullets/EntityBulletBase.h"
#include "battle/combat/CombatSystem.h"
#include "battle/fighter/EntityBase.h"
#include "battle/spawns/EntitySpawn.h"
#include "battle/spawns/EntitySpawnCollider.h"
#include "data/config/GlobalSystem.h"
#include "data/records/DataEntity.h"
#include "engine/core/Time.h"

// The moment touchEnableTime itself already counts as ready.
bool EntitySpawn::IsTouchReady() const {
    return IsActive() && engine::Time::Now() >= touchEnableTime;
}

// Only this step ends the wait, so a contact that comes first cannot make it skip those who are already inside.
void EntitySpawn::VSMoveTouchDelay() {
    if (!needDelayTouchCheck || !IsTouchReady()) return;
    // Cleared before the query, so that whatever the touches set off finds the wait already over.
    needDelayTouchCheck = false;
    CheckTouchOverlaps();
}

void EntitySpawn::CheckTouchOverlaps() {
    // Monsters already inside matter only to a spawn that booms on touch. A wall that does not
    // boom leaves them alone and blocks those that enter later.
    SpawnCollider->CheckTouchOverlaps(SpawnCache->IsBoomOnTouch, IsBulletBlockKind());
}

// Comparing the two answers covers both sides: with SelfTeam the owner's team gives true == true,
// and with an opposing target another team gives false == false. Without a cache nobody is a
// target.
bool EntitySpawn::IsTargetTeam(EntityTeamType team) const {
    if (!SpawnCache) return false;
    if (SpawnCache->Target == DataSpawnTargetType::All) return true;
    return (team == OwnerTeam) == (SpawnCache->Target == DataSpawnTargetType::SelfTeam);
}

void EntitySpawn::OnTriggerEnter(engine::Collider& collision) {
    SpawnCollider->DispatchTouch(collision);
}

// The reference is empty when the collider has no monster bound to it.
void EntitySpawn::TouchEntityFromCollider(Ref<EntityBase> entity) {
    if (entity) OnTouchEntity(*entity);
}

void EntitySpawn::TouchBulletFromCollider(Ref<EntityBulletBase> bullet) {
    if (bullet) OnTouchBullet(*bullet);
}

bool EntitySpawn::CanTouchEntity(const EntityBase& entity) const {
    return IsTouchReady() && CanEffectEntity(entity);
}

void EntitySpawn::OnTouchEntity(EntityBase& entity) {
    if (!CanTouchEntity(entity)) return;
    if (CanBlockMove(entity)) OrderBlockMove(entity);
    // Blocking hurts the wall and may already have ended it, so IsActive is asked again.
    if (IsActive() && SpawnCache->IsBoomOnTouch) OrderBoom(true);
}

bool EntitySpawn::CanBlockMelee(EntityTeamType team) const {
    return IsActive() && HPNow > 0 && Kind() == DataSpawnKind::Wall && IsTargetTeam(team);
}

bool EntitySpawn::CanBlockMove(const EntityBase& entity) const {
    return !entity.IsDie() && CanBlockMelee(entity.TeamType);
}

// A wall too weak for the push breaks, and the monster walks on.
void EntitySpawn::OrderBlockMove(EntityBase& entity) {
    const int hurt = GetWallBlockMoveHurt(entity);
    // Decided before OrderHurt below, so the push is judged against the wall as it stood. The
    // effect and the hurt follow whether or not the monster is stopped.
    if (CanWallBlockMove(hurt)) entity.OrderStop(GlobalSystem::Data().Entity_Think_AttRepel);
    CombatSystem::OrderFX(entity.Position(), GlobalSystem::Data().Default, DataEntityClassType::None);
    OrderHurt(hurt, DataAttackType::Real, "阻挡");
}

int EntitySpawn::GetWallBlockMoveHurt(const EntityBase& entity) {
    const auto bulk = static_cast<float>(entity.Data().GetDataInt(DataEntityType::HP));
    // Rounded up and at least 1, so every push costs the wall something. If the rate were 0.1, an
    // HP of 55 would cost 6.
    return std::max(Mathc::CeilToInt(bulk * WallBlockMoveHurtRate), 1);
}

bool EntitySpawn::CanTouchBullet(const EntityBulletBase& bullet) const {
    // HasOwner stands before OwnerTeam, so the team is asked only of a bullet that has an owner.
    return IsTouchReady() && IsBulletBlockKind() && bullet.IsControl && bullet.HasOwner() &&
           IsTargetTeam(bullet.OwnerTeam());
}

int EntitySpawn::GetBulletHurt(const EntityBulletBase& bullet) {
    return bullet.HPBullet() > 0 ? bullet.HPBullet() : bullet.GetBulletHP();
}

bool EntitySpawn::TryTouchBullet(EntityBulletBase& bullet) {
    return TryTouchBullet(bullet, bullet.Position());
}

// Returns false with nothing changed when the bullet does not count, and true once both sides have
// been dealt with.
bool EntitySpawn::TryTouchBullet(EntityBulletBase& bullet, Vec2 touchPoint) {
    if (!CanTouchBullet(bullet)) return false;
    // Hurt and type are read before the bullet is struck, and the bullet is given HPNow before the
    // wall is hurt. Each side thus meets the other's strength from before the contact: a wall with
    // 30 HP passes on 30 and takes 10 from a bullet of 10.
    const int hurt = GetBulletHurt(bullet);
    const DataAttackType type = bullet.SkillDataCache()->TypeAtt;
    bullet.OrderHurtSpawn(HPNow, touchPoint);

    // Booming takes precedence, even for a wall. Of the rest, a wall loses HP and may survive,
    // while other kinds are used up by a single bullet.
    if (SpawnCache->IsBoomOnTouch) {
        OrderBoom(true);
    } else if (Kind() == DataSpawnKind::Wall) {
        OrderHurt(hurt, type, "");
    } else {
        Recycle();
    }
    return true;
}
