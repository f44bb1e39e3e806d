/*
 * Builds small scenes from XML text, draws them and checks the colour seen at a world position or
 * the statistics of the last draw. The particle and animation tests also run the world's clock,
 * since their results depend on time passed. Scenes are made of tiny named pictures, so the
 * expected colours can be worked out by hand from tint, light and blending.
 */
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/World.h"
#include "support/Rendering.h"

using namespace engine;

namespace {

class Listener : public Component {
public:
    bool OnMessage(std::string_view message) override {
        heard += message;
        // Changes the state from inside the clip's own last event. After "GoAgain" the text has 7
        // characters, so state 1 starts again; after the second round it has 14, so state 0
        // follows.
        if (message == "Again") GetNode().Get<Animator>()->SetState(heard.size() < 12 ? 1 : 0);
        return true;
    }

    std::string heard;
};

}  // namespace

// Near covers heights -1 to 1 and Far covers 0 to 2, so both lie under the first point. Yellow
// under magenta light gives red there, and Far stays hidden despite order 9, which counts inside
// its own group. Higher up, unlit cyan keeps its colour. At the third point additive blue joins
// the red to make magenta.
TEST_F(Rendering, TheNearerMonsterHidesAllOfTheOtherAndLightSparesTheUnlit) {
    Templates::InstantiateText(R"(<Node>
        <GlobalLight color="#ff00ff"/>
        <SortingGroup name="Near"><SpriteRenderer sprite="Block" drawSize="2" color="#ffff00"/></SortingGroup>
        <SortingGroup name="Far" pos="0 1">
            <SpriteRenderer name="Body" sprite="Block" drawSize="2" color="#00ffff" order="9" unlit="true"/>
        </SortingGroup>
        <SpriteRenderer name="Glow" sprite="Block" pos="0 -1" color="#0000ff" additive="true" sortingLayer="Effect"/>
    </Node>)");
    EXPECT_EQ(Seen({0, 0.5f}), (Bitmap::Pixel{255, 0, 0, 255}));
    EXPECT_EQ(Seen({0, 1.5f}), (Bitmap::Pixel{0, 255, 255, 255}));
    EXPECT_EQ(Seen({0, -0.75f}), (Bitmap::Pixel{255, 0, 255, 255}));
    // Lit, unlit and additive sprites must share a single batch.
    EXPECT_EQ(app.Stats().drawCalls, 1);
}

TEST_F(Rendering, APictureDrawnSmallIsAveragedRatherThanSampled) {
    Templates::InstantiateText(R"(<SpriteRenderer sprite="Stripes"/>)");
    // An eighth of full brightness is about 31.9, so values from 30 to 33 pass.
    EXPECT_NEAR(Seen({0, 0})[0], 255 / 8.0, 2);
}

TEST_F(Rendering, TheCameraShowsItsAreaAndBackgroundsCoverAnyWindow) {
    Templates::InstantiateText(R"(<SpriteRenderer sprite="Block" drawSize="8" cover="true"/>)");
    for (const Vec2 size : {Vec2(128, 64), Vec2(32, 96)}) {
        Screen::Set(size);
        const Rect visible = Camera::Main()->VisibleRect();
        // The shorter side of the view stays 8 units in a wide and in a tall window. The longer
        // side goes beyond the picture's drawSize of 8, so the corner is filled thanks to cover.
        EXPECT_FLOAT_EQ(std::min(visible.width, visible.height), 8);
        EXPECT_EQ(Seen(visible.Min() + 0.01f), (Bitmap::Pixel{255, 255, 255, 255}));
    }
}

TEST_F(Rendering, OnlyASolidPictureOverTheWholeScreenDropsWhatLiesBeneath) {
    Templates::InstantiateText(R"(<SpriteRenderer sprite="Block" order="-1"/>)");
    const struct {
        const char* attributes;
        int quads;
    } cases[] = {{R"(drawSize="8")", 1},
                 {R"(drawSize="7.8")", 2},
                 {R"(drawSize="8" color="#fffffff0")", 2},
                 {R"(drawSize="8" additive="true")", 2},
                 {R"(drawSize="8" rotation="45")", 2}};
    for (const auto& [attributes, quads] : cases) {
        const Ref<Node> cover =
            Templates::InstantiateText(fmt::format(R"(<SpriteRenderer sprite="Block" {}/>)", attributes));
        app.Draw();
        EXPECT_EQ(app.Stats().triangles, 2 * quads) << attributes;
        // Earlier covers stay in the world, so each is switched off to keep it out of the next
        // count.
        cover->SetActive(false);
    }
}

TEST_F(Rendering, AStoppedTrailStaysBehindUntilItsParticlesEnd) {
    const Ref<Node> trail = Templates::InstantiateText(R"(<Node>
        <ParticleSystem playOnEnable="false"/>
        <ParticleSystem name="Smoke" loop="true" rate="20" burst="5" lifetime="1" worldSpace="true"/>
    </Node>)");
    const auto smoke = trail->FindChild("Smoke")->Get<ParticleSystem>();
    World::Current().Run(0.5f);
    // The burst gives 5 and half a second at 20 per second gives 10; one more or less depends on
    // where the frames fall.
    EXPECT_NEAR(smoke->ParticleCount(), 15, 1);
    trail->Send("Stop");
    // Particles in world space must stay at the origin when their node moves away.
    trail->SetPosition({3, 0});
    EXPECT_EQ(Seen({0, 0})[0], 255);
    EXPECT_EQ(Seen({3, 0})[0], 0);
    // Longer than the lifetime of 1 second. A looping system that had missed the stop would still
    // have particles.
    World::Current().Run(1.1f);
    EXPECT_EQ(smoke->ParticleCount(), 0);
}

TEST_F(Rendering, AnAnimationsLastEventCanRepeatItOrChooseAnother) {
    // The events are written out of order, yet Go at 0.1 must be heard before Again at 0.5.
    const Ref<Node> gourd = Templates::InstantiateText(R"(<Animator>
        <Node name="Body"/>
        <clip state="0" loop="true" length="1"><track node="Body" rotation="0"/></clip>
        <clip state="1">
            <track node="Body" rotation="0 0, 0.5 50"/>
            <event time="0.5" send=".Again"/>
            <event time="0.1" send=".Go"/>
        </clip>
    </Animator>)");
    const auto listener = gourd->Add<Listener>();
    gourd->Get<Animator>()->SetState(1);
    World::Current().Run(0.25f);
    EXPECT_NEAR(gourd->FindChild("Body")->LocalRotation(), 25, 0.01f);
    // Long enough for the second round of state 1 and for state 0, whose track turns the body back
    // to 0.
    World::Current().Run(3);
    EXPECT_EQ(listener->heard, "GoAgainGoAgain");
    EXPECT_EQ(gourd->FindChild("Body")->LocalRotation(), 0);
}
