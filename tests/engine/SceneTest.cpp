/*
 * Checks the life of nodes and components, the ownership of callbacks, scene changes, fixed ticks
 * and positions. Witness writes its hooks into one shared string, so their order can be compared
 * as text. Destroying a node or loading a scene takes effect in a later step of the world, which
 * is why the tests step or run it before looking at the result.
 */
#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "support/TestMain.h"

using namespace engine;

namespace {

// Shared by all tests here. The fixture clears it, because a world that ends with an earlier test
// may add to it.
std::string hooks;

class Witness : public Component {
public:
    void OnCreated() override { hooks += "created "; }
    void OnEnabled() override { hooks += "enabled "; }
    void OnStarted() override { hooks += "started "; }
    void OnFixedTick() override { ++ticks; }
    void OnDisabled() override { hooks += "disabled "; }
    void OnDestroyed() override { hooks += "destroyed "; }

    Task CountFrames(int& frames) {
        // The reference lives on inside the coroutine, so the counter must outlast the task. The
        // first count happens before the first wait.
        for (;; co_await NextFrame{}) ++frames;
    }

    int ticks = 0;
};

class Scene : public testing::Test {
protected:
    Scene() {
        hooks.clear();
        Templates::Register<Witness>();
        // Loaded by the bare name Other; the folder and the extension are left out.
        assets.Write("Scenes/Other.xml", R"(<Node><Node name="Arrival"/></Node>)");
        Resources::SetRoot(assets.path);
    }

    // Members are destroyed in reverse order, so the world ends while its asset folder still
    // exists.
    TempFolder assets;
    World world;
};

TEST_F(Scene, HooksWaitForTheFirstActivationAndStartRunsOnceInALife) {
    const Ref<Node> node = Templates::InstantiateText(R"(<Witness active="false"/>)");
    world.Run(0.1f);
    EXPECT_EQ(hooks, "");

    // The first activation gives created, enabled and started, switching off gives disabled, and
    // the second activation gives just enabled.
    for (const bool active : {true, false, true}) {
        node->SetActive(active);
        world.Run(0.1f);
    }
    node->Destroy();
    // Destroy is deferred, so the handle still holds until the world runs.
    EXPECT_TRUE(node);
    world.Run(0.1f);
    EXPECT_EQ(hooks, "created enabled started disabled enabled disabled destroyed ");
    EXPECT_FALSE(node);
    // An empty handle throws when used instead of reaching a dead node.
    EXPECT_THROW(node->SetActive(true), std::logic_error);
}

TEST_F(Scene, AHandleStaysEmptyWhenItsSlotIsReused) {
    const Ref<Node> old = Node::Create("old");
    old->Destroy();
    world.Run(0.1f);
    // Takes a node after the old one has gone. A handle that knew nothing but its slot would now
    // point at this one.
    const Ref<Node> young = Node::Create("young");
    EXPECT_FALSE(old);
    EXPECT_NE(old, young);
}

TEST_F(Scene, NoTweenTaskOrListenerOutlivesItsOwner) {
    const Ref<Node> node = Node::Create("owner");
    const Ref<Witness> owner = node->Add<Witness>();
    int calls = 0;
    Event<> event;
    event.Add({owner, [&] { ++calls; }});
    owner->Delay(1, [&] { ++calls; });
    tween::Value(owner, 0, 1, 5, [&](float) { ++calls; }).OnComplete({owner, [&] { ++calls; }});
    owner->StartTask(owner->CountFrames(calls));
    // Neither the tween nor the delay has called back yet; the 1 comes from the task.
    EXPECT_EQ(calls, 1) << "a task runs to its first wait at once";

    node->Destroy();
    world.Step(0.02f);
    // Reset after the step, since callbacks may still run until the destruction takes effect. The
    // 6 seconds that follow outlast the delay of 1 and the tween of 5.
    calls = 0;
    world.Run(6);
    event.Invoke();
    EXPECT_EQ(calls, 0);
}

TEST_F(Scene, AListenerMayRebindItsEventOrThrowWithoutHarmingTheOthers) {
    const LogCapture log;
    const Ref<Node> owner = Node::Create("owner");
    std::string order;
    Event<> event;
    // Set replaces the whole list while it is being called. The first Invoke still finishes the
    // old list, passing over the listener that throws, and the second finds nothing but "new".
    event.Add({owner, [&] { event.Set({owner, [&] { order += "new "; }}); }});
    event.Add([] { throw std::runtime_error("broken listener"); });
    event.Add({owner, [&] { order += "old "; }});
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(order, "old new ");
    EXPECT_TRUE(log.Contains("broken listener"));
}

TEST_F(Scene, AListenerMayChangeTheSceneUnderItsOwnButton) {
    const LogCapture log;
    const Ref<Button> button = Node::Create("Go")->Add<Button>();
    int after = 0;
    button->OnClick.Add({button, [] { World::LoadScene("Other"); }});
    button->OnClick.Add({button, [&] { ++after; }});
    // Called directly, without pointer input. The scene change waits for the next step, so the
    // second listener still has its button.
    button->OnTap({});
    EXPECT_EQ(after, 1) << "the rest of the click still runs";
    world.Step(0.02f);
    EXPECT_FALSE(button);
    EXPECT_TRUE(World::SceneRoot().FindChild("Arrival"));
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(Scene, AHeldSceneReplacesTheOldOneOnlyWhenAllowedAndSparesKeptNodes) {
    const Ref<Node> local = Node::Create("local"), kept = Node::Create("kept");
    kept->KeepAcrossScenes();
    const auto load = World::LoadSceneInBackground("Other");
    load->AllowActivation(false);
    world.Run(0.2f);
    // Progress stops at 0.9 while activation is held back, and the old scene stays in place.
    EXPECT_EQ(load->Progress(), 0.9f);
    EXPECT_TRUE(local);

    load->AllowActivation(true);
    world.Step(0.02f);
    EXPECT_TRUE(load->IsDone());
    EXPECT_FALSE(local);
    EXPECT_TRUE(kept);
    EXPECT_TRUE(World::SceneRoot().FindChild("Arrival"));
}

TEST_F(Scene, FixedTicksIgnoreTheFrameRateAndDoNotRaceAfterAStall) {
    const Ref<Witness> witness = Node::Create("clock")->Add<Witness>();
    for (const int framesPerSecond : {30, 60, 90}) {
        witness->ticks = 0;
        // Ticks come at 50 a second. At 30 frames a second that is 1.67 a frame, so the remainder
        // must carry over to the next frame for the sum to be right.
        for (int i = 0; i < framesPerSecond; ++i) world.Step(1.0f / static_cast<float>(framesPerSecond));
        EXPECT_EQ(witness->ticks, 50) << framesPerSecond;
    }
    witness->ticks = 0;
    // A stall of 30 seconds would owe 1500 ticks, but one step runs at most 5.
    world.Step(30);
    EXPECT_EQ(witness->ticks, 5);
}

TEST_F(Scene, PositionsFollowAnchorsScaleAndRotation) {
    const Ref<Node> root = Templates::InstantiateText(R"(
        <Node size="200 100" pos="1000 0" scale="2">
          <Node name="Corner" anchor="top-right" pos="-10 -10" size="20"/>
          <Node name="Inner" anchor="fill" margin="10 20 30 40"/>
        </Node>)");
    // Scaled by 2, the root spans 800 to 1200 across and -100 to 100 up. The corner's own top
    // right lies 20 inside that, at 1180 and 80, and its side is 40.
    EXPECT_EQ(root->FindChild("Corner")->WorldRect(), (Rect{1140, 40, 40, 40}));
    // Margins run left, top, right, bottom and are doubled too: 820 to 1140 across and -20 to 60
    // up.
    EXPECT_EQ(root->FindChild("Inner")->WorldRect(), (Rect{820, -20, 320, 80}));

    root->SetLocalRotation(90);
    root->FindChild("Corner")->SetPosition({7, 9});
    // Position is set in world space, so it must pass back through the parent's scale and turn;
    // the tolerance allows for rounding.
    EXPECT_LT(glm::distance(root->FindChild("Corner")->Position(), Vec2(7, 9)), 1e-3f);
}

}  // namespace
