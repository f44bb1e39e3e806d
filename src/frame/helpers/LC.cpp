/*
 * Keeps a debug line visible by running a tween on the scene root whose callback ignores the value
 * and draws the line again at each step.
 */
#include "frame/helpers/LC.h"

#include "engine/render/DebugDraw.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"

void LC::Dr(engine::Vec2 start, float length, engine::Color color, float time) {
    Dr(start, start + engine::Vec2(0, length), color, time);
}

void LC::Dr(engine::Vec2 start, engine::Vec2 end, engine::Color color, float time) {
    engine::tween::Value(engine::World::SceneRoot(), 0, 1, time,
                         [=](float) { engine::DebugDraw::Line(start, end, color); });
}
