#include <fmt/format.h>

#include "engine/platform/DriverAllocations.h"
#include "engine/platform/Sdl.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/World.h"
#include "support/Rendering.h"

using namespace engine;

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

// A large picture that comes into sight takes the texture of one of its size that is no longer shown, so a backdrop
// that replaces another costs no fresh memory; the one that gave it up loads again when it is next shown.
TEST_F(Rendering, ANewLargePictureTakesTheTextureOfOneOutOfSight) {
    AddPicture("LargeRed", Bitmap(600, 600, {255, 0, 0, 255}));
    Screen::Set({600, 600});
    Templates::InstantiateText(R"(<SpriteRenderer sprite="Large" drawSize="8" order="-1"/>)");
    EXPECT_EQ(Seen({3, 3}), (Bitmap::Pixel{0, 0, 255, 255}));
    const Ref<Node> cover = Templates::InstantiateText(R"(<SpriteRenderer sprite="LargeRed" drawSize="8"/>)");
    EXPECT_EQ(Seen({3, 3}), (Bitmap::Pixel{255, 0, 0, 255}));
    EXPECT_EQ(app.Stats().ownTexturePixels, 600 * 600);
    cover->SetActive(false);
    EXPECT_EQ(Seen({3, 3}), (Bitmap::Pixel{0, 0, 255, 255}));
    EXPECT_EQ(app.Stats().ownTexturePixels, 600 * 600);
}

// A frame loads about a backdrop's worth of new pictures. One that shows more is held back, and is whole a frame or
// two later, but never more than a few frames late; the first frame and a screenshot wait for all of theirs.
TEST_F(Rendering, AFrameWithMoreNewPicturesThanItLoadsIsHeldUntilWhole) {
    Screen::Set({600, 600});
    constexpr float Pixels = 600 * 600;
    int shown = 0;
    const auto show = [&](int count) {
        for (int i = 0; i < count; ++i, ++shown) {
            const std::string name = fmt::format("Glass{}", shown);
            AddPicture(name, Bitmap(600, 600, {0, 0, 100, 100}));
            Templates::InstantiateText(fmt::format(R"(<SpriteRenderer sprite="{}" drawSize="8"/>)", name));
        }
    };
    // Draws until a frame is whole, and says how many were held.
    const auto draw = [&] {
        int held = 0;
        for (app.Draw(); app.Stats().isHeld; app.Draw()) {
            ++held;
            EXPECT_LT(app.Stats().ownTexturePixels, shown * Pixels);
        }
        EXPECT_EQ(app.Stats().ownTexturePixels, shown * Pixels);
        return held;
    };
    show(12);
    EXPECT_EQ(draw(), 0);
    show(12);
    EXPECT_GE(draw(), 1);
    show(60);
    EXPECT_EQ(draw(), Application::MostFramesHeld);

    show(12);
    Seen({0, 0});
    EXPECT_FALSE(app.Stats().isHeld);
    EXPECT_EQ(app.Stats().ownTexturePixels, shown * Pixels);
}

namespace {

// The renderer of the fixture's window, which its first drawing opens and which is the last window.
SDL_Renderer* WindowRenderer() {
    SDL_Renderer* renderer = nullptr;
    for (Uint32 id = 1; id < 1000; ++id) {
        if (SDL_Window* window = SDL_GetWindowFromID(id)) renderer = SDL_GetRenderer(window);
    }
    return renderer;
}

// What a region shows, drawn pixel for pixel over black at the top left of the renderer's screen.
Bitmap Drawn(SDL_Renderer& renderer, const Region& region) {
    const DriverAllocations driver;
    SDL_Texture* texture = region.texture->Prepare(false);
    glm::ivec2 textureSize(0);
    SDL_QueryTexture(texture, nullptr, nullptr, &textureSize.x, &textureSize.y);
    const glm::ivec2 size = region.size, corner = glm::round(region.uvTopLeft * Vec2(textureSize));
    const SDL_Rect from{corner.x, corner.y, size.x, size.y}, to{0, 0, size.x, size.y};
    SDL_SetRenderDrawColor(&renderer, 0, 0, 0, 255);
    SDL_RenderClear(&renderer);
    SDL_RenderCopy(&renderer, texture, &from, &to);
    Bitmap drawn(size.x, size.y);
    SDL_RenderReadPixels(&renderer, &to, SDL_PIXELFORMAT_RGBA32, drawn.pixels.data(), size.x * 4);
    return drawn;
}

// How far what a region shows strays from the premultiplied picture it was made from.
int Misfit(SDL_Renderer& renderer, const Region& region, const Bitmap& picture) {
    const Bitmap drawn = Drawn(renderer, region);
    if (drawn.width != picture.width || drawn.height != picture.height) return 255;
    int misfit = 0;
    for (size_t i = 0; i < drawn.pixels.size(); ++i) {
        for (int channel = 0; channel < 3; ++channel) {
            misfit = std::max(misfit, std::abs(drawn.pixels[i][channel] - picture.pixels[i][channel]));
        }
    }
    return misfit;
}

// Lists of two texture caches, whose textures are told apart by the order in which they first come.
testing::AssertionResult AreSame(const DrawList& one, const DrawList& other) {
    const auto bytes = [](auto items) { return std::as_bytes(items); };
    if (!std::ranges::equal(bytes(one.Vertices()), bytes(other.Vertices())))
        return testing::AssertionFailure() << "vertices";
    if (!std::ranges::equal(one.Indices(), other.Indices())) return testing::AssertionFailure() << "indices";
    const auto batches = [](const DrawList& list) {
        std::vector<const Texture*> textures;
        std::vector<std::tuple<size_t, Rect, int, int, bool>> batches;
        for (const auto& [texture, clip, firstVertex, firstIndex, isSolid] : list.Batches()) {
            if (std::ranges::find(textures, texture) == textures.end()) textures.push_back(texture);
            const size_t number = std::ranges::find(textures, texture) - textures.begin();
            batches.emplace_back(number, clip, firstVertex, firstIndex, isSolid);
        }
        return batches;
    };
    if (batches(one) != batches(other)) return testing::AssertionFailure() << "batches";
    return testing::AssertionSuccess();
}

}  // namespace

// A run of pictures lists exactly what drawing them one by one does, and has the same pictures loaded, on a renderer
// that takes premultiplied pixels and on SDL's own, which halves large quads: through the picture's halvings, in the
// atlas and in a texture of their own, past what the clip or a clear colour leaves out, and over a solid picture that
// covers the screen and so forgets what was asked for before it.
TEST_F(Rendering, ARunOfPicturesListsAndLoadsWhatDrawingThemOneByOneDoes) {
    using Renderer = SdlPointer<SDL_Renderer, SDL_DestroyRenderer>;
    // SDL's own renderer draws into a surface.
    app.Draw();
    SDL_Renderer* own = WindowRenderer();
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, 256, 192, 32, SDL_PIXELFORMAT_RGBA32));
    const Renderer software(SDL_CreateSoftwareRenderer(surface.get()));
    ASSERT_TRUE(own && software) << SDL_GetError();
    const auto placed = [](float pixels, float degrees, Vec2 at, Color color) {
        const Vec2 xAxis = Direction(degrees) * pixels;
        return DrawList::Placed{{xAxis, {-xAxis.y, xAxis.x}, at}, color};
    };
    const Color faint{1, 0.6f, 0.2f, 0.7f};
    // On a screen of 256 by 192, the large picture's first halving is the one that covers it.
    const std::vector<DrawList::Placed> pictures = {
        placed(650, 10, {128, 96}, faint),         placed(8, 0, {40, 40}, faint),
        placed(120, 30, {120, 80}, faint),         placed(40, 0, {100, 100}, Color::Clear()),
        placed(40, 0, {-150, 80}, faint),          placed(8, 45, {60, 50}, Color::White()),
        placed(300, 0, {128, 96}, Color::White()), placed(8, 0, {160, 120}, faint),
        placed(600, 0, {128, 96}, faint)};
    const Rect rect{-0.5f, -0.5f, 1, 1};
    for (SDL_Renderer* renderer : {own, software.get()}) {
        for (const Rect& clip : {Rect{0, 0, 256, 192}, Rect{20, 15, 200, 160}}) {
            for (const char* name : {"Large", "Stripes", ""}) {
                const Sprite* sprite = Resources::FindSprite(name);
                for (const Blend blend : {Blend::Normal, Blend::Additive}) {
                    TextureCache runTextures(*renderer), oneByOneTextures(*renderer);
                    DrawList run(runTextures), oneByOne(oneByOneTextures);
                    for (DrawList* list : {&run, &oneByOne}) {
                        list->Begin({256, 192});
                        list->PushClip(clip);
                        list->Picture(nullptr, {}, {10, 10, 5, 5}, faint);
                    }
                    run.Pictures(sprite, rect, pictures, blend);
                    for (const auto& [toScreen, color] : pictures)
                        oneByOne.Picture(sprite, toScreen, rect, color, blend);
                    const std::string what = fmt::format("{} in {} with {}", name, clip.width, int(blend));
                    EXPECT_TRUE(AreSame(run, oneByOne)) << what;
                    runTextures.Finish();
                    oneByOneTextures.Finish();
                    EXPECT_EQ(runTextures.LoadedOwnPixels(), oneByOneTextures.LoadedOwnPixels()) << what;
                }
            }
        }
    }
}

// Glyphs too many for the atlas get textures of their own, which go once a frame shows none of them, as those of
// large pictures do; and when the glyphs are asked for again, each shows its pixels at once.
TEST_F(Rendering, GlyphsThatLostTheirOwnTexturesShowAgainWhole) {
    Screen::Set({300, 300});
    app.Draw();
    SDL_Renderer& renderer = *WindowRenderer();
    TextureCache textures(renderer);
    std::vector<char32_t> characters;
    for (char32_t character = U'一'; characters.size() < 400; ++character) {
        if (Font::HasGlyph(character)) characters.push_back(character);
    }
    const auto ask = [&] {
        textures.BeginFrame();
        std::vector<const Region*> regions;
        for (const char32_t character : characters) regions.push_back(&textures.Glyph(character, 200, 0));
        textures.Finish();
        return regions;
    };
    ask();
    EXPECT_GT(textures.LoadedOwnPixels(), 0);
    for (int frame = 0; frame < 700; ++frame) {
        textures.BeginFrame();
        textures.Finish();
    }
    EXPECT_EQ(textures.LoadedOwnPixels(), 0);

    const std::vector<const Region*> regions = ask();
    int own = 0;
    for (size_t i = 0; i < characters.size(); ++i) {
        if (regions[i]->uvSize != Vec2(1)) continue;
        ++own;
        EXPECT_LE(Misfit(renderer, *regions[i], Font::Rasterise(characters[i], 200, 0)), 1) << i;
    }
    EXPECT_GT(own, 100);
}

// A new picture takes the texture of one of its size that is out of sight, but never a glyph's, which has no file
// to load from again: both show their own pixels afterwards.
TEST_F(Rendering, ANewPictureLeavesTheTextureOfAGlyphOfItsSize) {
    const Bitmap glyph = Font::Rasterise(U'妖', 600, 0);
    const Bitmap red(glyph.width, glyph.height, {255, 0, 0, 255});
    AddPicture("GlyphSized", red);
    Screen::Set(Vec2(glyph.width, glyph.height));
    app.Draw();
    SDL_Renderer& renderer = *WindowRenderer();
    TextureCache textures(renderer);
    // Each frame shows one of the two.
    const auto shown = [&](auto ask) -> const Region& {
        textures.BeginFrame();
        const Region& region = ask();
        textures.Finish();
        return region;
    };
    const auto glyphRegion = [&]() -> const Region& { return textures.Glyph(U'妖', 600, 0); };
    const auto pictureRegion = [&]() -> const Region& {
        return textures.Picture(*Resources::FindSprite("GlyphSized"), 0);
    };
    ASSERT_EQ(shown(glyphRegion).uvSize, Vec2(1));  // a texture of its own
    EXPECT_EQ(Misfit(renderer, shown(pictureRegion), red), 0);
    EXPECT_LE(Misfit(renderer, shown(glyphRegion), glyph), 1);
    EXPECT_EQ(textures.LoadedOwnPixels(), 2.0f * glyph.width * glyph.height);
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
