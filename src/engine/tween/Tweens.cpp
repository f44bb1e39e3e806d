/*
 * Builds ready-made tweens for nodes out of getter and setter pairs. Property and Height feed To,
 * which records the start value as the tween begins and interpolates from there to the end. Punch
 * records a resting value in the same way, but adds an offset that swings around it and dies away.
 * The public functions mostly just pick the pair of node methods to use.
 */
#include "engine/tween/Tweens.h"

namespace engine::tween {
namespace {

template <class T>
Tween Property(Ref<Node> node, T (Node::*get)() const, void (Node::*set)(T), T end, float seconds) {
    return To(
        node, end, seconds, [=] { return ((*node).*get)(); }, [=](T value) { ((*node).*set)(value); });
}

// Changes y alone. The x is read afresh at every step, so other code may move the node sideways
// meanwhile.
Tween Height(Ref<Node> node, Vec2 (Node::*get)() const, void (Node::*set)(Vec2), float end, float seconds) {
    const auto current = [=] { return ((*node).*get)(); };
    return To(
        node, end, seconds, [=] { return current().y; },
        [=](float y) {
            ((*node).*set)({current().x, y});
        });
}

// The offset of a punch as a share of its strength: ever smaller swings to either side, ending at rest.
float Swing(float t, int swings, float elasticity) {
    // With 4 swings and an elasticity of 0.5 the peaks are 0, 1, -0.375, 0.5 and 0: odd ones go
    // forward, even ones back.
    const auto peak = [=](int index) {
        if (index <= 0 || index >= swings) return 0.0f;
        const float reach = 1 - static_cast<float>(index - 1) / static_cast<float>(swings);
        return index % 2 == 1 ? reach : -reach * elasticity;
    };
    const float position = t * static_cast<float>(swings);
    // At t = 1 the index equals `swings`, where both peaks are 0, so the tween ends exactly at
    // rest.
    const int index = static_cast<int>(position);
    return Lerp(peak(index), peak(index + 1), Eased(Ease::InOutSine, position - static_cast<float>(index)));
}

template <class T>
Tween Punch(Ref<Node> node, T (Node::*get)() const, void (Node::*set)(T), T strength, float seconds, int vibrato,
            float elasticity) {
    // 10 swings a second over 0.25 seconds give 2. A single swing would have zero peaks at both
    // its ends and so not move at all, hence the minimum.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
    // Shared, because the two closures are separate copies: the first writes the value that the
    // second reads.
    auto rest = std::make_shared<T>();
    return Tween::Start(
        node, seconds, [=] { *rest = ((*node).*get)(); },
        [=](float t) { ((*node).*set)(*rest + strength * Swing(t, swings, elasticity)); });
}

}  // namespace

Tween Value(Ref<const Object> owner, float from, float to, float seconds, std::function<void(float)> set) {
    return Tween::Start(owner, seconds, nullptr, [=, set = std::move(set)](float t) { set(Lerp(from, to, t)); });
}

Tween Move(Ref<Node> node, Vec2 end, float seconds) {
    return Property(node, &Node::Position, &Node::SetPosition, end, seconds);
}

Tween MoveY(Ref<Node> node, float end, float seconds) {
    return Height(node, &Node::Position, &Node::SetPosition, end, seconds);
}

Tween LocalMove(Ref<Node> node, Vec2 end, float seconds) {
    return Property(node, &Node::LocalPosition, &Node::SetLocalPosition, end, seconds);
}

Tween LocalMoveY(Ref<Node> node, float end, float seconds) {
    return Height(node, &Node::LocalPosition, &Node::SetLocalPosition, end, seconds);
}

Tween AnchoredMove(Ref<Node> node, Vec2 end, float seconds) {
    return Property(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, end, seconds);
}

Tween SizeDelta(Ref<Node> node, Vec2 end, float seconds) {
    return Property(node, &Node::SizeDelta, &Node::SetSizeDelta, end, seconds);
}

Tween Scale(Ref<Node> node, Vec2 end, float seconds) {
    return Property<Vec2>(node, &Node::LocalScale, &Node::SetLocalScale, end, seconds);
}

Tween Scale(Ref<Node> node, float end, float seconds) {
    return Scale(node, Vec2(end), seconds);
}

Tween LocalRotate(Ref<Node> node, float degrees, float seconds) {
    // The start is given relative to the end, not as the node's own angle. From 350 to 10 degrees
    // the difference is 20, so the value runs from -10 to 10 instead of back through 180.
    return To(
        node, degrees, seconds, [=] { return degrees - DeltaAngle(node->LocalRotation(), degrees); },
        [=](float value) { node->SetLocalRotation(value); });
}

Tween PunchPosition(Ref<Node> node, Vec2 strength, float seconds, int vibrato, float elasticity) {
    return Punch(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, strength, seconds, vibrato, elasticity);
}

Tween PunchScale(Ref<Node> node, Vec2 strength, float seconds, int vibrato, float elasticity) {
    return Punch<Vec2>(node, &Node::LocalScale, &Node::SetLocalScale, strength, seconds, vibrato, elasticity);
}

Tween PunchRotation(Ref<Node> node, float strength, float seconds, int vibrato, float elasticity) {
    return Punch(node, &Node::LocalRotation, &Node::SetLocalRotation, strength, seconds, vibrato, elasticity);
}

}  // namespace engine::tween
