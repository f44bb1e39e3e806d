/*
 * Flies an object by running a linear value from 0 to 1 and, at each step, placing it on a
 * quadratic Bezier curve and setting its pictures' opacity. The shorter forms forward to the last.
 */
#include "frame/helpers/MathAim.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "frame/helpers/Mathc.h"

engine::Tween MathAim::AnimBezierCurve(Ref<Node> obj, Vec2 start, Vec2 end, float AnimTime, float ParabolaHeight) {
    return AnimBezierCurve(obj, std::vector<Renderer>(), start, end, AnimTime, ParabolaHeight, 0);
}

engine::Tween MathAim::AnimBezierCurve(Ref<Node> obj, Renderer render, Vec2 start, Vec2 end, float AnimTime,
                                       float ParabolaHeight, float alpha) {
    // Must come before the call, which takes the present opacity as the one to fade to.
    render->SetAlpha(1);
    return AnimBezierCurve(obj, std::vector{render}, start, end, AnimTime, ParabolaHeight, alpha);
}

engine::Tween MathAim::AnimBezierCurve(Ref<Node> obj, const std::vector<Renderer>& renders, Vec2 start, Vec2 end,
                                       float AnimTime, float ParabolaHeight, float alpha) {
    const Vec2 from = obj->Position();
    // A quadratic curve rises only half as high as its control point, hence the 2: over a distance
    // of 10 with ParabolaHeight 0.3, the control lies 6 up and the top 3.
    const Vec2 control = (from + end) / 2.0f + Vec2(0, glm::distance(from, end) * ParabolaHeight * 2);
    std::vector<std::pair<Renderer, float>> opacities;
    opacities.reserve(renders.size());
    for (const Renderer& render : renders) opacities.emplace_back(render, render->Alpha());

    const auto fly = [=](float t) {
        obj->SetPosition(Mathc::BezierCurve(start, control, end, t));
        // With `alpha` 0 the division is never reached, since t does not fall below 0.
        for (const auto& [render, full] : opacities) render->SetAlpha(t < alpha ? t / alpha * full : full);
    };
    return engine::tween::Value(obj, 0, 1, AnimTime, fly).SetEase(engine::Ease::Linear);
}
