// Queries over the running colliders, and their trigger contacts. Overlaps and casts are answered in the order in which
// the colliders were enabled, so a replay sees the same order; a caller that wants the nearest first sorts by distance.
#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

struct CastHit {
    Ref<Collider> collider;
    Vec2 point;      // on the collider; the origin for one that the cast starts in
    float distance;  // travelled until the touch
};

class Physics {
public:
    static std::vector<Ref<Collider>> OverlapCircle(Vec2 center, float radius, LayerMask layers);
    // Never lists the collider itself.
    static std::vector<Ref<Collider>> OverlapCollider(const Collider& collider, LayerMask layers);
    static std::vector<CastHit> CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask layers);
    static std::vector<CastHit> Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers);

private:
    friend class Collider;
    friend class Node;
    friend class World;

    static std::vector<Ref<Collider>> Overlap(const Shape& shape, LayerMask layers, const Collider* except);
    static void Add(Collider& collider);
    static void Remove(Collider& collider);
    // Refiles a running collider whose node has changed its layer.
    static void MoveToLayer(Collider& collider);
    static void RaiseContacts();
    static void Notify(Collider& collider, Collider& other);
};

}  // namespace engine
