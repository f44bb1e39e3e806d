/*
 * Checks tweens by running the world for a set time and reading the node's position or scale.
 * MoveTo is linear and lasts one second, so half a second is half the way, and the shared count
 * action tells how often callbacks ran.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

class Tweening : public testing::Test {
protected:
    float X() const { return node->LocalPosition().x; }
    Tween MoveTo(float x) const { return tween::LocalMove(node, {x, 0}, 1).SetEase(Ease::Linear); }

    // Declaration order matters: the node is created after the world, and count is bound to the
    // node.
    World world;
    Ref<Node> node = Node::Create("target");
    int calls = 0;
    Action count{node, [this] { ++calls; }};
};

TEST_F(Tweening, EachStepOfASequenceStartsWhereTheLastEnded) {
    // The move and the scaling share the first second, then comes a second of rest. The move back
    // was made while x was 0, so it must read its start when its turn comes: at 2.5 seconds it is
    // halfway from 10, at 5.
    Tween::Sequence(node)
        .Append(MoveTo(10))
        .Join(tween::Scale(node, 3, 1))
        .AppendCallback(count)
        .AppendInterval(1)
        .Append(MoveTo(0));
    world.Run(1.5f);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(node->LocalScale().x, 3);
    world.Run(1);
    EXPECT_NEAR(X(), 5, 0.01f);
    EXPECT_EQ(calls, 1);
}

TEST_F(Tweening, KillingCompletesOnlyWhenAsked) {
    // Left incomplete, the node stays at 5 with no calls. Completed, it jumps to 10 and runs both
    // the callback in the sequence and OnComplete, which makes 2.
    for (const bool complete : {false, true}) {
        node->SetLocalPosition({0, 0});
        Tween::Sequence(node).Append(MoveTo(10)).AppendCallback(count).OnComplete(count);
        world.Run(0.5f);
        Tween::KillAll(node, complete);
        world.Run(1);
        EXPECT_NEAR(X(), complete ? 10 : 5, 0.01f);
        EXPECT_EQ(calls, complete ? 2 : 0);
    }
}

TEST_F(Tweening, KillingAllOfOneTargetLeavesTheOthersAndOutlivesTheTarget) {
    const Ref<Node> other = Node::Create("other");
    tween::LocalMove(other, {10, 0}, 1);
    MoveTo(10);
    Tween::KillAll(node);
    world.Run(1);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(other->LocalPosition().x, 10);

    tween::LocalMove(other, {0, 0}, 1);
    other->Destroy();
    world.Run(0.1f);
    // The handle is empty by now. The call must do no harm, as the next move still reaches its
    // goal.
    Tween::KillAll(other);
    MoveTo(5);
    world.Run(1.5f);
    EXPECT_EQ(X(), 5);
}

TEST_F(Tweening, LoopsRunTheirCallbacksEachTimeAndAYoyoComesBack) {
    Tween::Sequence(node).AppendInterval(0.5f).AppendCallback(count).SetLoops(3);
    MoveTo(10).SetLoops(2, LoopMode::Yoyo);
    // The three loops need 1.5 seconds and the way out and back needs 2, so an extra round would
    // show.
    world.Run(3);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(X(), 0);
}

TEST_F(Tweening, ARestartedPunchDoesNotDrift) {
    const Tween punch = tween::PunchScale(node, {0.5f, 0.5f}, 0.3f).KeepAlive();
    for (int hit = 0; hit < 5; ++hit) {
        world.Run(0.05f);
        EXPECT_GT(node->LocalScale().x, 1);
        // Restarts while the scale is still above 1. Taking that as the new base would make the
        // node grow with each hit.
        punch.Restart();
    }
    world.Run(1);
    EXPECT_EQ(node->LocalScale().x, 1);
    // KeepAlive holds the tween ready for another restart after it has finished.
    EXPECT_TRUE(punch.IsAlive());
}

}  // namespace
