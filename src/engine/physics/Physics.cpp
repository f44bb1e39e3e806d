/*
 * Finds overlaps among the running colliders, using Box2D only for its shape tests and not for a
 * simulated world. Colliders are filed by layer, and each gets a growing activation number when it
 * is enabled. That number orders the answers to queries, names the pairs that touch and shows
 * whether a collider is still in the same spell of running. RaiseContacts compares the pairs of
 * this call with those of the last one and tells both sides of each new pair.
 */
#include "engine/physics/Physics.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_polygon_shape.h>

#include <bit>

#include "engine/scene/Node.h"

namespace engine {
namespace {

constexpr float Hair = 0.01f;  // the thinnest shape that the collision routines take

using PairKey = std::pair<std::uint32_t, std::uint32_t>;

// The running colliders of each layer, in the order in which they were enabled, so that a query looks only at the
// layers that it asks for.
std::array<std::vector<Collider*>, 32> running;
// The pairs found by the latest RaiseContacts, each as two activation numbers with the lower
// first.
std::vector<PairKey> touching;  // sorted
// The first collider gets 1, as an activation of 0 means that it is not running.
std::uint32_t lastActivation = 0;

b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}

// A Shape in Box2D's terms. It holds both kinds and picks one by a flag, not by a stored pointer,
// which would point into the old object after a copy.
class Solid {
public:
    explicit Solid(const Shape& shape) : isCircle(shape.radius > 0) {
        transform.Set(ToB2(shape.center), shape.degrees * DegreesToRadians);
        circle.m_radius = shape.radius;
        // These are half sizes, so a box of no width is tested as one 0.02 wide.
        if (!isCircle) polygon.SetAsBox(std::max(shape.halfSize.x, Hair), std::max(shape.halfSize.y, Hair));
    }

    const b2Shape* Get() const { return isCircle ? static_cast<const b2Shape*>(&circle) : &polygon; }
    bool Overlaps(const Solid& other) const {
        return b2TestOverlap(Get(), 0, other.Get(), 0, transform, other.transform);
    }

    b2Transform transform;

private:
    bool isCircle;
    b2CircleShape circle;
    b2PolygonShape polygon;
};

// Calls `visit` for each running collider on those layers, in the order in which they were enabled, and returns
// whether more than one layer had any: only then must the caller restore that order among what it collected.
template <class Visit>
bool ForEachRunning(LayerMask layers, Visit visit) {
    int layersVisited = 0;
    // Each round clears the lowest set bit: a mask of 0b1010 visits layer 1, then layer 3, then
    // stops.
    for (LayerMask rest = layers; rest != 0; rest &= rest - 1) {
        const std::vector<Collider*>& layer = running[std::countr_zero(rest)];
        layersVisited += !layer.empty();
        for (Collider* collider : layer) visit(*collider);
    }
    return layersVisited > 1;
}

}  // namespace

std::vector<Ref<Collider>> Physics::Overlap(const Shape& shape, LayerMask layers, const Collider* except) {
    const Rect bounds = shape.Bounds();
    std::vector<Collider*> found;
    const bool isMixed = ForEachRunning(layers, [&](Collider& collider) {
        if (&collider == except) return;
        const Shape other = collider.WorldShape();
        // The cheap test of the bounds comes first and spares most distant colliders the exact
        // one.
        if (bounds.Overlaps(other.Bounds()) && Solid(shape).Overlaps(Solid(other))) found.push_back(&collider);
    });
    // Each layer is already in order, but layers holding 1, 6 and 4 are collected as 1, 6, 4 and
    // must become 1, 4, 6.
    if (isMixed) std::ranges::sort(found, {}, &Collider::activation);
    return {found.begin(), found.end()};
}

std::vector<Ref<Collider>> Physics::OverlapCircle(Vec2 center, float radius, LayerMask layers) {
    // With a radius of 0 the Shape would count as a box, so the least radius is Hair.
    return Overlap({center, std::max(radius, Hair)}, layers, nullptr);
}

std::vector<Ref<Collider>> Physics::OverlapCollider(const Collider& collider, LayerMask layers) {
    return Overlap(collider.WorldShape(), layers, &collider);
}

std::vector<CastHit> Physics::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask layers) {
    // Raycast passes a radius of 0, so a ray is really a circle of radius 0.01.
    const Solid circle({origin, std::max(radius, Hair)});
    std::vector<CastHit> hits;
    const bool isMixed = ForEachRunning(layers, [&](Collider& collider) {
        const Solid target(collider.WorldShape());
        // A collider that the circle starts in is answered here, at distance 0, without a cast.
        if (target.Overlaps(circle)) {
            hits.push_back({collider, origin, 0});
            return;
        }
        b2ShapeCastInput input;
        input.proxyA.Set(target.Get(), 0);
        input.proxyB.Set(circle.Get(), 0);
        input.transformA = target.transform;
        input.transformB = circle.transform;
        // The target stands still and the circle makes the whole move. The result's lambda is the
        // fraction of it travelled: 0.25 of a distance of 8 is a hit at 2.
        input.translationB = ToB2(Normalized(direction) * distance);
        b2ShapeCastOutput output;
        if (b2ShapeCast(&output, &input))
            hits.push_back({collider, {output.point.x, output.point.y}, output.lambda * distance});
    });
    if (isMixed) std::ranges::sort(hits, {}, [](const CastHit& hit) { return hit.collider->activation; });
    return hits;
}

std::vector<CastHit> Physics::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
    return CircleCast(origin, 0, direction, distance, layers);
}

void Physics::Add(Collider& collider) {
    // A layer outside 0 to 31 throws here, before anything has changed.
    std::vector<Collider*>& layer = running.at(collider.Layer());
    // The number is higher than all before it, so adding at the end keeps the layer sorted.
    collider.activation = ++lastActivation;
    collider.filedLayer = collider.Layer();
    layer.push_back(&collider);
}

void Physics::Remove(Collider& collider) {
    // Removing a collider that is not filed does nothing.
    if (collider.activation == 0) return;
    collider.activation = 0;
    // Goes by the layer it was filed under, since the node's own may have changed since.
    std::erase(running[collider.filedLayer], &collider);
}

void Physics::MoveToLayer(Collider& collider) {
    if (collider.activation == 0 || collider.filedLayer == collider.Layer()) return;
    // Looked up before the erase, so that a bad layer throws while the collider is still filed in
    // its old place.
    std::vector<Collider*>& layer = running.at(collider.Layer());
    std::erase(running[collider.filedLayer], &collider);
    collider.filedLayer = collider.Layer();
    // Keeps the order of enabling: a collider with activation 5 goes between 3 and 9.
    layer.insert(std::ranges::upper_bound(layer, collider.activation, {}, &Collider::activation), &collider);
}

// Works in two stages: it first collects every contact from a snapshot of the shapes, then calls
// handlers. Handlers can therefore move, enable or disable colliders without disturbing the
// search.
void Physics::RaiseContacts() {
    struct Placed {
        Collider* collider;
        Shape shape;
        Rect bounds;
    };
    struct Contact {
        PairKey key;
        Collider *first, *second;
    };

    // Grouped by layer, so that a swarm of bullets that do not watch each other costs nothing.
    static std::array<std::vector<Placed>, 32> layers;
    for (size_t layer = 0; layer < layers.size(); ++layer) {
        layers[layer].clear();
        for (Collider* collider : running[layer]) {
            const Shape shape = collider->WorldShape();
            layers[layer].push_back({collider, shape, shape.Bounds()});
        }
    }

    std::vector<Contact> contacts;
    const auto test = [&contacts](const Placed& a, const Placed& b) {
        // A collider whose own layer is watched meets itself in the lists, hence the first check.
        if (&a == &b || !a.bounds.Overlaps(b.bounds) || !Solid(a.shape).Overlaps(Solid(b.shape))) return;
        // The lower activation goes first, so 7 watching 4 and 4 watching 7 both give the key (4,
        // 7) and count once.
        const auto [first, second] = std::ranges::minmax(a.collider, b.collider, {}, &Collider::activation);
        contacts.push_back({{first->activation, second->activation}, first, second});
    };
    for (const auto& layer : layers) {
        for (const Placed& watcher : layer) {
            for (LayerMask rest = watcher.collider->watched; rest != 0; rest &= rest - 1) {
                for (const Placed& other : layers[std::countr_zero(rest)]) test(watcher, other);
            }
        }
    }
    // The removal of duplicates below needs equal keys side by side, and the next call's binary
    // search needs `touching` sorted. It also makes the order of the handlers repeatable.
    std::ranges::sort(contacts, {}, &Contact::key);
    // Not std::ranges::unique with a projection, which clang 14's linter cannot read in this standard library.
    const auto sameKey = [](const Contact& a, const Contact& b) { return a.key == b.key; };
    contacts.erase(std::unique(contacts.begin(), contacts.end(), sameKey), contacts.end());

    // The list is rebuilt from this call's contacts, so a pair that has parted drops out and is
    // told again when it next meets.
    const std::vector<PairKey> before = std::exchange(touching, {});
    for (const Contact& contact : contacts) {
        touching.push_back(contact.key);
        if (std::ranges::binary_search(before, contact.key)) continue;
        // A handler may have recycled either side.
        const auto stillHolds = [&] {
            // Disabling sets the activation to 0 and enabling gives a new one, so either breaks
            // the match with the key.
            return PairKey(contact.first->activation, contact.second->activation) == contact.key;
        };
        if (stillHolds()) Notify(*contact.first, *contact.second);
        // Asked again, as the first Notify may have disabled one of the two.
        if (stillHolds()) Notify(*contact.second, *contact.first);
    }
}

void Physics::Notify(Collider& collider, Collider& other) {
    // The collider's own node is told first, then the receiver; without a receiver the pointer is
    // null and the loop below skips it.
    for (const Node* node : {&collider.GetNode(), collider.receiver.Get()}) {
        // By index: a handler may add components.
        for (size_t i = 0; node && i < node->Components().size(); ++i) {
            Component& component = *node->Components()[i];
            // Checked for each component, as the handler before it may have stopped either one.
            if (component.IsRunning() && other.IsRunning()) Guarded([&] { component.OnTriggerEnter(other); });
        }
    }
}

}  // namespace engine
