/*
 * Gathers a frame's drawing as vertices, indices and batches, a batch being a run with one texture
 * and one clip. Begin must come first, since the bottom clip is the whole screen and gives the
 * height by which y is flipped. Drawing calls get a region from the texture cache, open or
 * continue a batch through Use, and add vertices whose indices count from that batch's first
 * vertex. An opaque quad over the whole screen throws away what was gathered before it.
 */
#include "engine/render/DrawList.h"

#include <bit>

#include "engine/core/Keys.h"
#include "engine/render/PictureFile.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

constexpr float BoldGrowth = 0.016f;  // of the em
// Caps outline and bold together, also as a share of the em.
constexpr float LargestGrowth = 0.25f;
// SDL's software renderer overflows on large triangles, so for it quads are halved down to this many pixels.
constexpr float LongestSoftwareQuad = 400;

Vec2 AxisLengths(const Affine& transform) {
    // Pixels per unit along each axis, which rotation does not change.
    return {glm::length(transform.xAxis), glm::length(transform.yAxis)};
}

// The steps widen as glyphs grow, so a text that is being scaled does not fill the atlas.
int RasterSize(float pixels) {
    // From 10 to 28 pixels each whole size has its own raster. Above that 40.7 pixels give 40, and
    // 100 give 96.
    const float step = pixels <= 28 ? 1 : pixels <= 48 ? 2 : pixels <= 96 ? 8 : 32;
    return static_cast<int>(std::clamp(std::round(pixels / step) * step, 10.0f, 256.0f));
}

// Where a point of the region, given in fractions from its bottom left, lies in its texture.
Vec2 UvAt(const Region& region, Vec2 fraction) {
    // Fractions count up from the bottom and the texture down from the top, hence 1 - y. The clamp
    // keeps a fraction just outside 0 to 1 from reaching past the region.
    return {region.uvTopLeft.x + region.uvSize.x * Clamp01(fraction.x),
            region.uvTopLeft.y + region.uvSize.y * Clamp01(1 - fraction.y)};
}

// Where a ray from the centre leaves the unit square.
Vec2 SquareEdge(float degrees) {
    const Vec2 ray = Direction(degrees);
    // The ray is stretched until its larger part meets the edge: (0.8, 0.6) leaves at (1, 0.875).
    return 0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y));
}

}  // namespace

void DrawList::Begin(Vec2 screenSize) {
    Clear();
    glyphScale.isKnown = false;
    glyphColor = Color::White();
    // glyphInk must match glyphColor at all times, because Glyphs makes a new ink only when the
    // colour changes.
    glyphInk = MakeInk(glyphColor, Blend::Normal);
    clips = {Rect::FromCorners({0, 0}, screenSize)};
    textures.BeginFrame();
}

void DrawList::Picture(const Sprite* sprite, const Affine& toScreen, const Rect& rect, Color color, Blend blend) {
    if (!IsVisible(toScreen, rect, color)) return;
    AddQuad(Find(sprite, toScreen, rect.Size()), toScreen, rect, Whole, MakeInk(color, blend));
}

// The corners are worked out before any is written: the bytes of a colour may alias anything, so writing one into the
// list would have the transform and the rect read again. Each corner is the transform's Point, whose four products
// are shared between neighbouring corners.
inline void DrawList::PutQuad(int first, const Affine& toScreen, const Rect& rect, Vec2 uvMin, Vec2 uvMax, Ink ink) {
    const Vec2 min = rect.Min(), max = rect.Max();
    const Vec2 left = toScreen.xAxis * min.x, right = toScreen.xAxis * max.x;
    const Vec2 bottom = toScreen.yAxis * min.y, top = toScreen.yAxis * max.y;
    const Vec2 origin = toScreen.origin;
    const std::array corners{MakeVertex(origin + (left + bottom), uvMin, ink),
                             MakeVertex(origin + (right + bottom), {uvMax.x, uvMin.y}, ink),
                             MakeVertex(origin + (right + top), uvMax, ink),
                             MakeVertex(origin + (left + top), {uvMin.x, uvMax.y}, ink)};
    std::ranges::copy(corners, vertices.Add(4));
    AddIndices(first, {0, 1, 2, 0, 2, 3});
}

// A quad that covers what lies beneath, or must be halved for the software renderer, takes the way of a single one.
inline bool DrawList::AddRunQuad(RunBatch& batch, const Region& region, const Affine& toScreen, const Rect& rect,
                                 Vec2 uvMin, Vec2 uvMax, Ink ink) {
    if ((region.isOpaque && ink[3] == 255) || !region.texture->IsPremultiplied()) {
        AddQuad(region, toScreen, rect, Whole, ink);
        // AddQuad may clear the list or open batches of its own, so the run is forgotten and the
        // next quad calls Use again.
        batch.texture = nullptr;
        return false;
    }
    if (region.texture != batch.texture) {
        batch.texture = region.texture;
        // One call of Use serves a run on one texture. The clip stays the same throughout, and
        // each quad adds four vertices, so counting on by 4 gives the index that Use would return.
        batch.next = Use(region);
        // What comes this way is see-through in its picture or its ink.
        batches.back().isSolid = false;
    }
    PutQuad(batch.next, toScreen, rect, uvMin, uvMax, ink);
    batch.next += 4;
    return true;
}

void DrawList::Pictures(const Sprite* sprite, const Rect& rect, std::span<const Placed> pictures, Blend blend) {
    // Rect and clip are the same for all the pictures, so they are tested once; the loop tests
    // colour and place.
    if (!HasRoom(rect)) return;
    // Each level of the picture as it is first used: its place and its corners there.
    struct Level {
        const Region* region = nullptr;
        Vec2 uvMin, uvMax;
    };
    std::array<Level, PictureFile::Levels> levels{};
    const Vec2 bakedSize = sprite ? textures.BakedSize(*sprite) : Vec2(1);
    RunBatch batch;
    for (const auto& [toScreen, color] : pictures) {
        // Written so that an alpha that is not a number is skipped too.
        if (!(color.a > 0) || !Clip().Overlaps(toScreen.Bounds(rect))) continue;
        const int halving = sprite ? TextureCache::LevelFor(bakedSize, rect.Size() * AxisLengths(toScreen)) : 0;
        Level& level = levels[halving];
        if (!level.region) {
            level.region = sprite ? &textures.Picture(*sprite, halving) : &textures.White();
            level.uvMin = UvAt(*level.region, Whole.Min());
            level.uvMax = UvAt(*level.region, Whole.Max());
        }
        if (!AddRunQuad(batch, *level.region, toScreen, rect, level.uvMin, level.uvMax, MakeInk(color, blend))) {
            // AddQuad may have cleared the list and called Cover on the texture cache, so each
            // level is looked up anew before its next use.
            levels = {};
        }
    }
}

void DrawList::PicturePart(const Sprite* sprite, const Affine& toScreen, const Rect& rect, const Rect& part,
                           Color color, Blend blend) {
    if (part.width <= 0 || part.height <= 0 || !IsVisible(toScreen, rect, color)) return;
    // The size of the whole rect chooses the picture's level, so a part looks as sharp as the full
    // picture would.
    AddQuad(Find(sprite, toScreen, rect.Size()), toScreen, PartOf(rect, part), part, MakeInk(color, blend));
}

void DrawList::Radial(const Sprite* sprite, const Affine& toScreen, const Rect& rect, float startDegrees,
                      float sweepDegrees, Color color, Blend blend) {
    // More than a full turn counts as one.
    const float sweep = 360 * Clamp01(std::abs(sweepDegrees) / 360);
    if (sweep == 0 || !IsVisible(toScreen, rect, color)) return;
    const Region& region = Find(sprite, toScreen, rect.Size());
    const Ink ink = MakeInk(color, blend);
    const int center = Use(region);
    const auto add = [&](Vec2 fraction) {
        AddVertex(region, toScreen.Point(rect.Min() + fraction * rect.Size()), fraction, ink);
    };
    // A backward sweep is drawn forward from its far end: start 90 with sweep -60 runs from 30 to
    // 90.
    float angle = std::fmod(startDegrees, 360.0f) - (sweepDegrees < 0 ? sweep : 0);
    const float end = angle + sweep;
    add(Vec2(0.5f));
    add(SquareEdge(angle));
    // The first corner of the square past the angle: 10 gives 45, and 45 itself gives 135.
    float corner = 45 + 90 * std::floor((angle + 45) / 90);
    // Each step stops at a corner or at the end, so no triangle cuts a corner off. From 0 to 90
    // the rim points lie at 0, 45 and 90, in the triangles {0, 1, 2} and {0, 2, 3}.
    for (int rim = 1; angle < end; ++rim, corner += 90) {
        angle = std::min(corner, end);
        add(SquareEdge(angle));
        AddIndices(center, {0, rim, rim + 1});
    }
}

void DrawList::Mesh(const Affine& toScreen, std::span<const Vec2> points, std::span<const int> triangles, Color color,
                    Blend blend) {
    if (triangles.empty() || color.a <= 0) return;
    const Region& white = textures.White();
    const Ink ink = MakeInk(color, blend);
    const int first = Use(white);
    for (const Vec2 point : points) AddVertex(white, toScreen.Point(point), Vec2(0.5f), ink);
    int* added = indices.Add(static_cast<int>(triangles.size()));
    // The given indices count from the mesh's first point and are moved to where that point lies
    // in the batch.
    for (const int index : triangles) *added++ = first + index;
}

// A solid core between two ribbons that fade out over one pixel.
void DrawList::Line(const Affine& toScreen, Vec2 from, Vec2 to, float width, Color color, Blend blend) {
    const Vec2 ends[] = {toScreen.Point(from), toScreen.Point(to)};
    const Vec2 along = Normalized(ends[1] - ends[0]), across(-along.y, along.x);
    // A width of 5 pixels gives a core reaching 2 to each side and a fade that ends at 3. Below
    // one pixel the core is 0 and the ink is thinned instead, so 0.4 pixels are drawn at 40% of
    // the alpha.
    const float pixels = width * AxisLengths(toScreen).y, core = std::max(pixels - 1, 0.0f) / 2;
    const Region& white = textures.White();
    const Ink ink = MakeInk(color.WithAlpha(color.a * Clamp01(pixels)), blend);
    const int first = Use(white);
    for (const Vec2 end : ends) {
        AddVertex(white, end - across * (core + 1), Vec2(0.5f), {});
        AddVertex(white, end - across * core, Vec2(0.5f), ink);
        AddVertex(white, end + across * core, Vec2(0.5f), ink);
        AddVertex(white, end + across * (core + 1), Vec2(0.5f), {});
    }
    // Each end adds four vertices, so vertex n of the first end faces n + 4 of the second, and
    // each ribbon joins n and n + 1 of both.
    for (int ribbon = 0; ribbon < 3; ++ribbon) AddIndices(first + ribbon, {0, 1, 5, 0, 5, 4});
}

void DrawList::Glyphs(const Affine& toScreen, std::span<const PlacedGlyph> glyphs) {
    RunBatch batch;
    const GlyphScale* scale = nullptr;
    GlyphStyle style;
    for (const auto& [character, pen, glyphStyle, color] : glyphs) {
        const float em = glyphStyle.size;
        // A roomy box round the pen stands in for the glyph, whose true size is known only from
        // its region. A size of 0 makes the box empty, so ScaleOf is reached only with an em above
        // 0 to divide by.
        if (character <= U' ' || !IsVisible(toScreen, {pen.x - em / 2, pen.y - em / 2, 2 * em, 2 * em}, color))
            continue;
        if (!scale || !IsSame(glyphStyle, style)) {
            scale = &ScaleOf(toScreen, glyphStyle);
            style = glyphStyle;
        }
        if (!scale->isDrawn) continue;
        const Region& region = textures.Glyph(character, scale->rasterSize, scale->growth);
        const Vec2 origin = toScreen.Point(pen);
        const Affine place = scale->isSnapped ? Affine{{1, 0}, {0, 1}, glm::round(origin)}
                                              : Affine{scale->toRaster.xAxis, scale->toRaster.yAxis, origin};
        // The region's origin is the pen's place from the top left. Origin (1, 20) in a size of 12
        // by 26 puts the box at (-1, -6): 20 pixels stand above the pen and 6 hang below.
        const Rect box{-region.origin.x, region.origin.y - region.size.y, region.size.x, region.size.y};
        if (std::bit_cast<ColorBits>(color) != std::bit_cast<ColorBits>(glyphColor)) {
            glyphColor = color;
            glyphInk = MakeInk(color, Blend::Normal);
        }
        // The result is not needed, since the region is looked up afresh for each glyph.
        AddRunQuad(batch, region, place, box, UvAt(region, Whole.Min()), UvAt(region, Whole.Max()), glyphInk);
    }
}

bool DrawList::IsSame(const GlyphStyle& one, const GlyphStyle& other) {
    const auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
    return bits(one.size) == bits(other.size) && bits(one.outline) == bits(other.outline) && one.bold == other.bold;
}

// The glyphs of a text share their transform and most often their style, so what follows from those alone is kept
// from one glyph to the next. The transform's axes and the style are compared bit for bit, so nothing rounds
// differently.
const DrawList::GlyphScale& DrawList::ScaleOf(const Affine& toScreen, const GlyphStyle& style) {
    const auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
    // The transform's origin is left out, because nothing kept here depends on it; texts at
    // different places can share one scale.
    const GlyphScale::Key key{bits(toScreen.xAxis.x),
                              bits(toScreen.xAxis.y),
                              bits(toScreen.yAxis.x),
                              bits(toScreen.yAxis.y),
                              bits(style.size),
                              bits(style.outline),
                              style.bold};
    if (glyphScale.isKnown && key == glyphScale.key) return glyphScale;
    glyphScale = {.key = key, .isKnown = true};
    const float em = style.size, pixels = em * AxisLengths(toScreen).y;
    glyphScale.isDrawn = pixels >= 1;
    if (!glyphScale.isDrawn) return glyphScale;
    glyphScale.rasterSize = RasterSize(pixels);
    const auto raster = static_cast<float>(glyphScale.rasterSize);
    // In raster pixels: bold without an outline grows by 0.512 at raster size 32.
    glyphScale.growth = std::clamp(style.outline / em + (style.bold ? BoldGrowth : 0), 0.0f, LargestGrowth) * raster;
    // Upright text at nearly its raster size is laid pixel on pixel, which keeps it sharp.
    const Affine& place = glyphScale.toRaster = {toScreen.xAxis * (em / raster), toScreen.yAxis * (em / raster)};
    const float misfit = std::max(glm::length(place.xAxis - Vec2(1, 0)), glm::length(place.yAxis - Vec2(0, 1)));
    // Where rasters are one pixel apart, a size misses its own by at most half a pixel, which 0.51
    // / raster lets through: 16.4 pixels on raster 16 misfit by 0.025, and the bound is 0.032.
    // Above about 20 pixels the fixed 0.025 is the wider bound.
    glyphScale.isSnapped = misfit <= std::max(0.51f / raster, 0.025f);
    return glyphScale;
}

void DrawList::PushClip(const Rect& rect) {
    // Cut to the clip beneath it, so a nested clip cannot show more than the one around it.
    clips.push_back(Clip().Intersection(rect));
}

// Leaves the clips alone, because DropWhatIsCovered clears in the middle of a frame.
void DrawList::Clear() {
    vertices.Clear();
    indices.Clear();
    batches.clear();
}

bool DrawList::HasRoom(const Rect& rect) const {
    return rect.width > 0 && rect.height > 0 && Clip().width > 0 && Clip().height > 0;
}

bool DrawList::IsVisible(const Affine& toScreen, const Rect& rect, Color color) const {
    // Tests the bounds of the transformed rect, so a turned one may pass though none of it shows.
    return color.a > 0 && HasRoom(rect) && Clip().Overlaps(toScreen.Bounds(rect));
}

const Region& DrawList::Find(const Sprite* sprite, const Affine& toScreen, Vec2 size) {
    return sprite ? textures.Picture(*sprite, size * AxisLengths(toScreen)) : textures.White();
}

// Returns the index within the batch of the next vertex to be added, so the caller must add its
// vertices straight after. With 128 vertices in the list and a batch begun at 120, it is 8. A new
// batch counts as solid until something see-through is added.
int DrawList::Use(const Region& region) {
    const int vertexCount = vertices.Size();
    if (batches.empty() || batches.back().texture != region.texture || batches.back().clip != Clip()) {
        batches.push_back({region.texture, Clip(), vertexCount, indices.Size(), true});
    }
    return vertexCount - batches.back().firstVertex;
}

void DrawList::AddVertex(const Region& region, Vec2 screen, Vec2 fraction, Ink ink) {
    if (!region.isOpaque || ink[3] != 255) batches.back().isSolid = false;
    *vertices.Add(1) = MakeVertex(screen, UvAt(region, fraction), ink);
}

DrawList::Vertex DrawList::MakeVertex(Vec2 screen, Vec2 uv, Ink ink) const {
    // The first clip is the whole screen: at a height of 1080, a point 1000 up lands 80 down.
    return {{screen.x, clips.front().height - screen.y}, ink, uv};
}

// Forms with a backdrop lie several deep, and a software driver would paint every one of them.
void DrawList::DropWhatIsCovered(const Region& cover, const Affine& toScreen, const Rect& rect) {
    const bool isUpright = toScreen.xAxis.y == 0 && toScreen.yAxis.x == 0;
    // The width and height of the screen that the quad leaves bare once the current clip has cut
    // it. Less than half a pixel counts as covered.
    const Vec2 bare = clips.front().Size() - toScreen.Bounds(rect).Intersection(Clip()).Size();
    if (isUpright && bare.x < 0.5f && bare.y < 0.5f) {
        Clear();
        textures.Cover(cover);
    }
}

void DrawList::AddQuad(const Region& region, const Affine& toScreen, const Rect& rect, const Rect& part, Ink ink) {
    // Must come before Use, for clearing the list drops its batches too.
    if (region.isOpaque && ink[3] == 255) DropWhatIsCovered(region, toScreen, rect);
    if (!region.texture->IsPremultiplied()) {
        const Vec2 pixels = rect.Size() * AxisLengths(toScreen);
        // A quad of 1000 by 300 becomes two of 500 by 300 and then four of 250 by 300. An infinite
        // size would stay infinite however often it is halved, so it is not split.
        if (std::max(pixels.x, pixels.y) > LongestSoftwareQuad && std::isfinite(pixels.x + pixels.y)) {
            const Vec2 half = pixels.x > pixels.y ? Vec2(0.5f, 1) : Vec2(1, 0.5f);
            for (const Rect& side : {Rect::FromCorners(Vec2(0), half), Rect::FromCorners(1.0f - half, Vec2(1))}) {
                const Rect piece = PartOf(rect, side);
                // The colour has been judged by the callers, so white makes this a test of place
                // alone.
                if (IsVisible(toScreen, piece, Color::White()))
                    AddQuad(region, toScreen, piece, PartOf(part, side), ink);
            }
            return;
        }
    }
    const int first = Use(region);
    if (!region.isOpaque || ink[3] != 255) batches.back().isSolid = false;
    PutQuad(first, toScreen, rect, UvAt(region, part.Min()), UvAt(region, part.Max()), ink);
}

}  // namespace engine
