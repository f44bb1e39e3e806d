// Throws an object along a raised arc in frame time. The arc's top lies `ParabolaHeight` times its length above the
// straight way; the fading forms bring the pictures in during the first `alpha` of the flight.
#pragma once

#include "engine/tween/Tween.h"
#include "frame/Prelude.h"

namespace engine {
class SpriteRenderer;
}

class MathAim {
public:
    using Renderer = Ref<engine::SpriteRenderer>;

    static engine::Tween AnimBezierCurve(Ref<Node> obj, Vec2 start, Vec2 end, float AnimTime, float ParabolaHeight);
    // Fades in to full opacity.
    static engine::Tween AnimBezierCurve(Ref<Node> obj, Renderer render, Vec2 start, Vec2 end, float AnimTime,
                                         float ParabolaHeight, float alpha);
    // Fades each in to the opacity that it has now.
    static engine::Tween AnimBezierCurve(Ref<Node> obj, const std::vector<Renderer>& renders, Vec2 start, Vec2 end,
                                         float AnimTime, float ParabolaHeight, float alpha);
};
