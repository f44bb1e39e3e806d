// A circle or a box that follows its node, on the node's physics layer. There are no dynamics: a collider is found by
// queries, and raises OnTriggerEnter on both nodes when it begins to overlap one whose layer either of them watches.
#pragma once

#include <cstdint>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace engine {

// Bit n stands for layer n.
using LayerMask = std::uint32_t;

constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << layer;
}

// A collider's place in the world: a circle if it has a radius, else a box.
struct Shape {
    Vec2 center{0};
    float radius = 0;
    Vec2 halfSize{0};
    float degrees = 0;

    Rect Bounds() const;
};

class Collider : public Component {
public:
    // `radius` or `box` ("width height"); `offset`; `watch`, a list of layers; `receiver`, one more node to tell.
    void Bind(Binder& bind) override;
    void OnEnabled() override;
    void OnDisabled() override;

    Shape WorldShape() const;
    Rect Bounds() const { return WorldShape().Bounds(); }
    int Layer() const;

private:
    friend class Physics;

    float radius = 0;
    Vec2 box{0}, offset{0};
    LayerMask watched = 0;
    Ref<Node> receiver;
    // New each time the collider is enabled, so that it then meets everything afresh.
    std::uint32_t activation = 0;
    int filedLayer = 0;  // where Physics keeps it while it runs
};

}  // namespace engine
