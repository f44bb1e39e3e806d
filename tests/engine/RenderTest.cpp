#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Animator.h"
#include "engine/render/Atlas.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PictureFile.h"
#include "engine/resources/Templates.h"
#include "engine/scene/World.h"
#include "support/TestMain.h"

using namespace engine;

namespace {

class Rendering : public testing::Test {
protected:
    Rendering() {
        Bitmap stripes(64, 64, {0, 0, 0, 255});
        for (size_t i = 0; i < stripes.pixels.size(); i += 8) stripes.pixels[i] = {255, 255, 255, 255};
        assets.Write("Stripes.picture", PictureFile::Pack(stripes));
        assets.Write("Block.picture", PictureFile::Pack(Bitmap(16, 16, {255, 255, 255, 255})));
        const std::string red = PictureFile::Pack(Bitmap(16, 16, {255, 0, 0, 255}));
        assets.Write("Red.picture", red);
        assets.Write("Torn.picture", red.substr(0, sizeof(PictureFile::Header) + 8));
        assets.Write("Large.picture", PictureFile::Pack(Bitmap(600, 600, {0, 0, 255, 255})));
        assets.Write(Resources::SpriteIndex,
                     "Block\t16\t16\t0\t0\t0\t0\nStripes\t16\t16\t0\t0\t0\t0\n"
                     "Red\t16\t16\t0\t0\t0\t0\nTorn\t16\t16\t0\t0\t0\t0\nLarge\t16\t16\t0\t0\t0\t0\n");
        Resources::SetRoot(assets.path);
        Templates::InstantiateText(R"(<Camera area="8 8"/>)");
    }
    ~Rendering() override { Screen::Set({1920, 1080}); }

    // The colour of the picture at a point of the world.
    Bitmap::Pixel Seen(Vec2 point) {
        app.Screenshot(assets.path / "shot.png");
        const glm::ivec2 pixel = Camera::Main()->WorldToScreen(point);
        const Bitmap shot = Bitmap::Load(assets.path / "shot.png");
        return shot.At(pixel.x, shot.height - 1 - pixel.y);
    }

    TempFolder assets;
    Application app{{.width = 64, .height = 64, .headless = true}};
};

class Listener : public Component {
public:
    bool OnMessage(std::string_view message) override {
        heard += message;
        if (message == "Again") GetNode().Get<Animator>()->SetState(heard.size() < 12 ? 1 : 0);
        return true;
    }

    std::string heard;
};

}  // namespace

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
    EXPECT_EQ(app.Stats().drawCalls, 1);
}

TEST_F(Rendering, APictureDrawnSmallIsAveragedRatherThanSampled) {
    Templates::InstantiateText(R"(<SpriteRenderer sprite="Stripes"/>)");
    EXPECT_NEAR(Seen({0, 0})[0], 255 / 8, 2);
}

TEST_F(Rendering, TheCameraShowsItsAreaAndBackgroundsCoverAnyWindow) {
    Templates::InstantiateText(R"(<SpriteRenderer sprite="Block" drawSize="8" cover="true"/>)");
    for (const Vec2 size : {Vec2(128, 64), Vec2(32, 96)}) {
        Screen::Set(size);
        const Rect visible = Camera::Main()->VisibleRect();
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
        cover->SetActive(false);
    }
}

// Nothing is loaded for what a solid picture covers, and it loads in the first frame that shows it.
TEST_F(Rendering, WhatACoverHidesLoadsOnlyOnceItShows) {
    Templates::InstantiateText(R"(<Node>
        <SpriteRenderer sprite="Red" drawSize="8" order="-2"/>
        <SpriteRenderer sprite="Torn" drawSize="2" order="-1"/>
    </Node>)");
    const Ref<Node> cover = Templates::InstantiateText(R"(<SpriteRenderer sprite="Block" drawSize="8"/>)");
    {
        const LogCapture log;
        EXPECT_EQ(Seen({3, 3}), (Bitmap::Pixel{255, 255, 255, 255}));
        EXPECT_FALSE(log.Contains("Torn"));
    }
    cover->SetActive(false);
    const LogCapture log;
    EXPECT_EQ(Seen({3, 3}), (Bitmap::Pixel{255, 0, 0, 255}));
    EXPECT_TRUE(log.Contains("Torn"));
}

// A picture too large for the atlas gives its texture back while it lies covered, and has it again in the frame that
// shows it.
TEST_F(Rendering, ACoveredLargePictureLetsItsTextureGoAndShowsAgainAtOnce) {
    Screen::Set({600, 600});
    Templates::InstantiateText(R"(<SpriteRenderer sprite="Large" drawSize="8" order="-1"/>)");
    EXPECT_EQ(Seen({3, 3}), (Bitmap::Pixel{0, 0, 255, 255}));
    EXPECT_EQ(app.Stats().ownTexturePixels, 600 * 600);
    const Ref<Node> cover = Templates::InstantiateText(R"(<SpriteRenderer sprite="Block" drawSize="8"/>)");
    for (int frame = 0; frame < 700; ++frame) app.Draw();
    EXPECT_EQ(app.Stats().ownTexturePixels, 0);
    cover->SetActive(false);
    EXPECT_EQ(Seen({3, 3}), (Bitmap::Pixel{0, 0, 255, 255}));
    EXPECT_EQ(app.Stats().ownTexturePixels, 600 * 600);
}

TEST(PictureFile, EveryLevelComesBackAsItWasAndDamageIsRefused) {
    Bitmap picture(701, 433);
    for (size_t i = 0; i < picture.pixels.size(); ++i) picture.pixels[i].fill(i % 251);
    const TempFolder folder;
    const std::string contents = PictureFile::Pack(picture);
    folder.Write("whole", contents);
    PictureFile file(folder.path / "whole");
    for (int level = 0; level < PictureFile::Levels; ++level, picture = picture.Halved()) {
        EXPECT_TRUE(file.Read(level).pixels == picture.pixels) << level;
    }
    for (const std::string& damaged : {contents.substr(0, 9), contents.substr(0, 999), contents.substr(1)}) {
        folder.Write("damaged", damaged);
        EXPECT_THROW(PictureFile(folder.path / "damaged").Read(0), std::runtime_error);
    }
}

// A picture in the atlas has its edge repeated all round it, corners included.
TEST(Bitmap, ExtrudingRepeatsTheEdgeOnEverySide) {
    Bitmap picture(2, 3);
    for (size_t i = 0; i < picture.pixels.size(); ++i) picture.pixels[i].fill(i + 1);
    const std::vector<int> expected = {1, 1, 2, 2,  //
                                       1, 1, 2, 2,  //
                                       3, 3, 4, 4,  //
                                       5, 5, 6, 6,  //
                                       5, 5, 6, 6};
    const Bitmap framed = picture.Extruded();
    ASSERT_EQ(framed.width, 4);
    ASSERT_EQ(framed.height, 5);
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(framed.pixels[i][0], expected[i]) << i;
}

TEST_F(Rendering, AStoppedTrailStaysBehindUntilItsParticlesEnd) {
    const Ref<Node> trail = Templates::InstantiateText(R"(<Node>
        <ParticleSystem playOnEnable="false"/>
        <ParticleSystem name="Smoke" loop="true" rate="20" burst="5" lifetime="1" worldSpace="true"/>
    </Node>)");
    const auto smoke = trail->FindChild("Smoke")->Get<ParticleSystem>();
    World::Current().Run(0.5f);
    EXPECT_NEAR(smoke->ParticleCount(), 15, 1);
    trail->Send("Stop");
    trail->SetPosition({3, 0});
    EXPECT_EQ(Seen({0, 0})[0], 255);
    EXPECT_EQ(Seen({3, 0})[0], 0);
    World::Current().Run(1.1f);
    EXPECT_EQ(smoke->ParticleCount(), 0);
}

TEST_F(Rendering, AnAnimationsLastEventCanRepeatItOrChooseAnother) {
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
    World::Current().Run(3);
    EXPECT_EQ(listener->heard, "GoAgainGoAgain");
    EXPECT_EQ(gourd->FindChild("Body")->LocalRotation(), 0);
}

TEST(Atlas, PicturesNeverOverlapAndTheTileInUseOutlastsTheRest) {
    Atlas atlas;
    std::vector<Rect> taken;
    for (int i = 0;; ++i) {
        const glm::ivec2 size(60 + i * 37 % 200, 60 + i * 53 % 200);
        const auto place = atlas.Allocate(size);
        if (!place) break;
        const Rect rect = Rect::FromCorners(place->topLeft, place->topLeft + size);
        ASSERT_TRUE(std::ranges::none_of(taken, [&](const Rect& other) { return other.Overlaps(rect); }));
        taken.push_back(rect);
    }
    atlas.MarkUsed(0, 1);
    while (const auto tile = atlas.Reclaim()) EXPECT_NE(*tile, 0);
    EXPECT_TRUE(atlas.Allocate({500, 500}));
}

TEST(Font, MeasuresWithoutAWindowAndOutlinesGrowAroundTheSamePen) {
    EXPECT_FLOAT_EQ(Font::Advance(U'妖'), 1);
    EXPECT_LT(Font::Advance(U'i'), 0.5f);
    EXPECT_TRUE(Font::HasGlyph(U'饕'));
    EXPECT_FALSE(Font::HasGlyph(U'\U0001F600'));
    const Bitmap plain = Font::Rasterise(U'妖', 40, 0), outlined = Font::Rasterise(U'妖', 40, 3);
    EXPECT_EQ(outlined.width, plain.width + 6);
    EXPECT_EQ(outlined.origin, plain.origin + 3);
}

// Strokes stay solid under their outline, at the edges of the ink and deep inside it alike.
TEST(Font, AnOutlineCoversEveryPixelOfTheGlyph) {
    for (const float growth : {1.0f, 2.5f, 8.0f}) {
        const Bitmap plain = Font::Rasterise(U'鬱', 64, 0), outlined = Font::Rasterise(U'鬱', 64, growth);
        const glm::ivec2 shift = outlined.origin - plain.origin;
        int holes = 0;
        for (int y = 0; y < plain.height; ++y) {
            for (int x = 0; x < plain.width; ++x) {
                if (plain.At(x, y)[3] == 255 && outlined.At(x + shift.x, y + shift.y)[3] != 255) ++holes;
            }
        }
        EXPECT_EQ(holes, 0) << growth;
    }
}
