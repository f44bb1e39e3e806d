/*
 * Describes a collider to Physics: Bind reads its shape and watched layers, enabling and disabling
 * file and unfile it, and WorldShape works out its place from the node's transform on every call,
 * so nothing here goes stale when the node moves.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/resources/Binder.h"

namespace engine {

Rect Shape::Bounds() const {
    if (radius > 0) return Rect::FromCorners(center - radius, center + radius);
    const Vec2 axis = Direction(degrees);
    // Turned by 90 degrees, a half size of (2, 1) gives bounds that reach 1 sideways and 2 up.
    return Affine{axis, {-axis.y, axis.x}, center}.Bounds(Rect::FromCorners(-halfSize, halfSize));
}

void Collider::Bind(Binder& bind) {
    bind("radius", radius);
    bind("box", box);
    bind("offset", offset);
    bind.Optional("receiver", receiver);
    if (bind.Has("radius") && bind.Has("box")) bind.Fail("box", "a collider is a circle or a box");

    std::vector<int> layers;
    bind("watch", layers);
    for (const int layer : layers) {
        if (layer < 0 || layer > 31) bind.Fail("watch", "layers run from 0 to 31");
        watched |= MaskOf(layer);
    }
}

void Collider::OnEnabled() {
    Physics::Add(*this);
}

void Collider::OnDisabled() {
    Physics::Remove(*this);
}

int Collider::Layer() const {
    return GetNode().Layer();
}

Shape Collider::WorldShape() const {
    const Affine transform = GetNode().WorldTransform();
    const Vec2 scale(glm::length(transform.xAxis), glm::length(transform.yAxis));
    // A circle stays a circle under uneven scale and takes the larger: radius 0.5 at scale (2, 3)
    // becomes 1.5.
    if (radius > 0) return {transform.Point(offset), radius * std::max(scale.x, scale.y)};
    return {transform.Point(offset), 0, box * scale / 2.0f,
            std::atan2(transform.xAxis.y, transform.xAxis.x) * RadiansToDegrees};
}

}  // namespace engine
