// A bullet's side of meeting a wall or mine: it sweeps its path, so that no speed carries it through a thin wall.
#include "battle/bullets/EntityBulletBase.h"
#include "battle/fighter/EntityBase.h"
#include "battle/fighter/EntityColliderRef.h"
#include "battle/spawns/EntitySpawn.h"
#include "battle/spawns/SpawnSystem.h"
#include "engine/physics/Physics.h"

using engine::Physics;

namespace {

constexpr engine::LayerMask SpawnLayerMask = LayerMaskOf(Layers::Spawn);
constexpr float SpawnCastMinRadius = 0.05f;
constexpr float ShortestSweep = 0.001f;
constexpr size_t MostSpawnsSeen = 16;  // by one query

template <class T>
std::span<const T> Seen(const std::vector<T>& results) {
    return std::span(results).first(std::min(results.size(), MostSpawnsSeen));
}

}  // namespace

class EntityBulletBase::SpawnTouchCache {
public:
    // False for one that is already there.
    bool Add(const EntitySpawn& spawn) {
        if (std::ranges::find(spawns, &spawn) != spawns.end()) return false;
        spawns.at(touchCount++) = &spawn;
        return true;
    }

private:
    std::array<const EntitySpawn*, MostSpawnsSeen> spawns{};
    size_t touchCount = 0;
};

// Nearest first; of those equally near, the one enabled first.
void EntityBulletBase::SortSpawnHits(std::vector<engine::CastHit>& hits) {
    std::ranges::stable_sort(hits, {}, &engine::CastHit::distance);
}

// Most of the time nothing stands on the field, and a swarm of bullets then asks the physics nothing.
bool EntityBulletBase::CanTouchSpawn() const {
    return IsControl && collider2d && collider2d->IsEnabled() && SpawnSystem::SpawnCount() > 0;
}

// The bounds change only when the bullet is placed, once a frame, while it asks about spawns three times a step.
float EntityBulletBase::GetSpawnCastRadius() const {
    if (spawnCastRadius) return *spawnCastRadius;
    const Vec2 extents = collider2d->Bounds().Size() / 2.0f;
    return *(spawnCastRadius = std::max({SpawnCastMinRadius, extents.x, extents.y}));
}

bool EntityBulletBase::TryTouchSpawnBeforeEntity(const EntityBase* target) {
    TryTouchSpawnOverlaps(Position());
    TryTouchSpawnBetween(Position(), target ? target->Position() : moveEnd);
    return !IsControl;
}

bool EntityBulletBase::TryTouchSpawnBetween(Vec2 start, Vec2 end) {
    bool touched = TryTouchSpawnOverlaps(start);
    if (glm::distance(start, end) > ShortestSweep) touched |= TryTouchSpawnAlong(start, end);
    return touched || TryTouchSpawnOverlaps(end);
}

bool EntityBulletBase::TryTouchSpawnAlong(Vec2 start, Vec2 end) {
    if (!CanTouchSpawn()) return false;
    auto hits =
        Physics::CircleCast(start, GetSpawnCastRadius(), end - start, glm::distance(start, end), SpawnLayerMask);
    SortSpawnHits(hits);
    SpawnTouchCache met;
    bool touched = false;
    for (const engine::CastHit& hit : Seen(hits)) {
        touched |= TryTouchSpawn(EntityColliderRef::GetSpawn(hit.collider), met, hit.point);
    }
    return touched;
}

bool EntityBulletBase::TryTouchSpawnOverlaps(Vec2 point) {
    if (!CanTouchSpawn()) return false;
    const auto colliders = Physics::OverlapCircle(point, GetSpawnCastRadius(), SpawnLayerMask);
    SpawnTouchCache met;
    bool touched = false;
    for (const auto& collider : Seen(colliders)) {
        touched |= TryTouchSpawn(EntityColliderRef::GetSpawn(collider), met, point);
    }
    return touched;
}

bool EntityBulletBase::TryTouchSpawn(Ref<EntitySpawn> spawn, SpawnTouchCache& touched, Vec2 touchPoint) {
    return IsControl && spawn && spawn->IsControl && touched.Add(*spawn) && spawn->TryTouchBullet(*this, touchPoint);
}

bool EntityBulletBase::OrderHurtSpawn(int hurt, Vec2 point) {
    if (!IsControl) return true;
    hpBullet = std::max(0, hpBullet - std::max(0, hurt));
    if (hpBullet > 0) return false;
    OrderInterceptBoom(point);
    return true;
}

// Unlike any other end, this one scatters no bullets and leaves no spawn.
void EntityBulletBase::OrderInterceptBoom(Vec2 point) {
    moveEnd = point;
    Place();
    Burst();
    Recycle();
}
