/*
 * Steps the bullets in flight and turns ids into pool paths, for taking battle objects and for
 * giving them back. A bullet joins the list in its Init and leaves it in its Recycle, which also
 * pushes its node back through PushBullet. Bullets, effects and items build their path the same
 * way in both directions, so that an object returns to the pool it was taken from.
 */
#include "battle/bullets/BulletSystem.h"

#include "battle/items/EntityItem.h"
#include "data/config/GlobalSystem.h"
#include "frame/components/Functions.h"
#include "frame/resources/PoolSystem.h"

namespace {

std::string ItemPath(const std::string& id) {
    return PathData::_Entity::GetPath("Item/" + id);
}

}  // namespace

void BulletSystem::VSMove() {
    // A step can end in the bullet's Recycle, which takes it off this list while the list is being
    // walked.
    bulletList.EachFromLast([](EntityBulletBase& bullet) {
        if (bullet.IsControl) bullet.VSMove();
    });
}

void BulletSystem::VSMoveUpdate() {
    bulletList.EachFromFirst([](EntityBulletBase& bullet) {
        if (bullet.IsControl) bullet.VSMoveUpdate();
    });
}

void BulletSystem::Recycle() {
    Singleton::Recycle();
    ClearVSMove();
    crowd.Clear();
}

Ref<Node> BulletSystem::GetObj(const std::string& path) {
    return PoolSystem::GetObj(path);
}

Ref<EntityBulletBase> BulletSystem::GetBullet(const DataSkill& skill) {
    return GetBullet(GlobalSystem::Data().GetSkillBulletID(&skill));
}

Ref<EntityBulletBase> BulletSystem::GetBullet(const std::string& id) {
    return PoolSystem::Get<EntityBulletBase>(PathData::_Attack::GetBulletPath(id));
}

Ref<Node> BulletSystem::GetSkill(const std::string& id) {
    return GetObj(PathData::_Attack::GetSkillPath(id));
}

Ref<FunctionDisplayOfPoolPush> BulletSystem::GetFX(CombatFxType type, const std::string& id) {
    const std::string path = PathData::_FX::GetPath(type, id);
    const Ref<Node> obj = GetObj(path);
    if (!obj) {
        engine::Log::Warning("FX load failed: " + path);
        return nullptr;
    }
    const auto effect = obj->Get<FunctionDisplayOfPoolPush>();
    if (!effect) {
        engine::Log::Error("FX missing FunctionDisplayOfPoolPush component: " + path);
        // The node has already left its pool, so it goes back under the same path before the call
        // gives up.
        PushObj(obj, path);
        return nullptr;
    }
    // Most effects leave their kind out of the template; without it they would go back to another kind's pool.
    effect->Type = type;
    effect->Path = path;
    return effect;
}

Ref<Node> BulletSystem::GetFxBullet(const std::string& id) {
    return GetObj(PathData::_FX::GetPath(CombatFxType::Bullet, id));
}

Ref<EntityItem> BulletSystem::GetItem(const std::string& id) {
    return PoolSystem::Get<EntityItem>(ItemPath(id));
}

void BulletSystem::PushObj(Ref<Node> obj, const std::string& path) {
    PoolSystem::PushObj(path, obj);
}

// The path is worked out again from the skill, so this must be the skill that the bullet was
// launched with.
void BulletSystem::PushBullet(Ref<Node> obj, const DataSkill& skill) {
    PushObj(obj, PathData::_Attack::GetBulletPath(GlobalSystem::Data().GetSkillBulletID(&skill)));
}

void BulletSystem::PushFX(Ref<Node> obj, CombatFxType type, const std::string& id) {
    PushObj(obj, PathData::_FX::GetPath(type, id));
}

void BulletSystem::PushItem(Ref<Node> obj, const std::string& id) {
    PushObj(obj, ItemPath(id));
}
