/*
 * Tests the trigger contacts and the spatial queries of the physics on small scenes built from
 * template text. Contacts are raised while the World runs and are counted by a Target component,
 * whereas casts and overlaps are asked directly and answer at once. Layers decide what a collider
 * watches and what a query sees.
 */
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "engine/resources/Templates.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

class Target : public Component {
public:
    void OnTriggerEnter(Collider& other) override {
        ++hits;
        if (swallows) other.SetEnabled(false);
    }

    int hits = 0;
    bool swallows = false;
};

class Collisions : public testing::Test {
protected:
    // Both types must be registered before a test instantiates text that names them.
    Collisions() { Templates::Register<Collider, Target>(); }

    Ref<Target> MakeTarget() {
        return Templates::InstantiateText(R"(<Collider layer="6" box="2"><Target/></Collider>)")->Get<Target>();
    }

    // Declared before `bullet`, so the reference is released before the world is destroyed.
    World world;
    Ref<Node> bullet;
};

TEST_F(Collisions, ContactIsRaisedOnEnteringAndOnEnablingButNotWhileStaying) {
    const Ref<Target> target = MakeTarget();
    // The box reaches to (1, 1). The circle's centre is 0.4 beyond that corner on both axes, about
    // 0.57 away, which is more than its radius of 0.5.
    bullet = Templates::InstantiateText(R"(<Collider layer="8" radius="0.5" watch="6" pos="1.4 1.4"/>)");
    world.Run(0.1f);
    EXPECT_EQ(target->hits, 0) << "only their bounding boxes overlap";
    // Now the gap to the box's side is 0.2, well within the radius.
    bullet->SetPosition({1.2f, 0});
    world.Run(0.1f);
    EXPECT_EQ(target->hits, 1);
    // Switched off and on with no run in between, and the bullet has not moved, yet this counts as
    // a new contact.
    bullet->SetActive(false);
    bullet->SetActive(true);
    world.Run(0.1f);
    EXPECT_EQ(target->hits, 2);
}

TEST_F(Collisions, ABulletRecycledByOneContactRaisesNoOther) {
    const Ref<Target> first = MakeTarget(), second = MakeTarget();
    first->swallows = true;
    bullet = Templates::InstantiateText(R"(<Collider layer="8" radius="0.5" watch="6"/>)");
    world.Run(0.1f);
    // All three lie at the origin. `second` leaves the bullet enabled, so the sum is 1 only if
    // `first` is told first and its disabling takes effect before `second` is reached.
    EXPECT_EQ(first->hits + second->hits, 1);
}

TEST_F(Collisions, CastsFindThinWallsOnTheirLayersOnly) {
    Templates::InstantiateText(R"(<Node>
        <Collider name="Far" layer="10" box="0.1 4" pos="8 0"/>
        <Collider name="Near" layer="10" box="0.1 4" pos="3 0"/>
        <Collider name="Monster" layer="7" radius="1" pos="5 0"/>
    </Node>)");
    // Near's face is at 3 - 0.05 = 2.95, and the circle touches it when its centre has gone 2.95 -
    // 0.5 = 2.45.
    const auto hits = Physics::CircleCast({0, 0}, 0.5f, {1, 0}, 10, MaskOf(10));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[1].collider->GetNode().Name(), "Near") << "in the order of enabling, not of distance";
    EXPECT_NEAR(hits[1].distance, 2.45f, 0.03f);
    EXPECT_NEAR(hits[1].point.x, 2.95f, 0.03f);
    // A length of 4 reaches Near but stops short of Far, whose face is at 7.95.
    EXPECT_EQ(Physics::Raycast({0, 0}, {1, 0}, 4, MaskOf(10)).size(), 1u);
    // Near lies inside this circle as well and is left out by its layer alone.
    EXPECT_EQ(Physics::OverlapCircle({4, 0}, 1.5f, MaskOf(7)).size(), 1u);
}

TEST_F(Collisions, QueriesFollowALayerChangeAndAnswerInTheOrderOfEnabling) {
    const Ref<Node> field = Templates::InstantiateText(R"(<Node>
        <Collider name="First" layer="10" radius="1"/>
        <Collider name="Second" layer="7" radius="1"/>
        <Collider name="Third" layer="10" radius="1"/>
    </Node>)");
    const auto names = [](LayerMask layers) {
        std::vector<std::string> found;
        for (const auto& collider : Physics::OverlapCircle({0, 0}, 0.5f, layers))
            found.push_back(collider->GetNode().Name());
        return found;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(names(MaskOf(7) | MaskOf(10)), (Names{"First", "Second", "Third"}));
    // A change of layer keeps the collider's place in the order: First still comes before Second
    // below.
    field->FindChild("First")->SetLayer(7);
    EXPECT_EQ(names(MaskOf(10)), (Names{"Third"}));
    EXPECT_EQ(names(MaskOf(7)), (Names{"First", "Second"}));
    // Enabling again moves Second to the end, behind Third. All three share one position, so
    // distance cannot account for the order.
    field->FindChild("Second")->SetActive(false);
    field->FindChild("Second")->SetActive(true);
    const auto hits = Physics::CircleCast({-5, 0}, 0.5f, {1, 0}, 10, MaskOf(7) | MaskOf(10));
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider->GetNode().Name(), "First");
    EXPECT_EQ(hits[1].collider->GetNode().Name(), "Third");
    EXPECT_EQ(hits[2].collider->GetNode().Name(), "Second");
}

}  // namespace
