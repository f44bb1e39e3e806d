// One frame's triangles in painting order, grouped into as few draw calls as textures and clipping allow.
// The screen is measured in pixels from its bottom left; each shape comes with the transform that takes it there.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

class Texture;
class TextureCache;
struct Region;
struct Sprite;

enum class Blend { Normal, Additive };

struct GlyphStyle {
    float size = 30;  // the em, in the units of the transform
    bool bold = false;
    float outline = 0;  // grows the shape by this much; draw a text's outlines first and its plain glyphs over them
};

class DrawList {
public:
    struct Vertex {
        Vec2 position;                      // y points down, as the graphics card wants it
        std::array<std::uint8_t, 4> color;  // premultiplied, so that additive shapes share a batch with the rest
        Vec2 uv;
    };
    struct Batch {
        const Texture* texture;
        Rect clip;
        int firstVertex, firstIndex;  // indices count from the batch's first vertex
        bool isSolid;                 // nothing shows through any of it
    };

    static constexpr Rect Whole{0, 0, 1, 1};

    explicit DrawList(TextureCache& textures) : textures(textures) {}

    // Empties the list for a new frame.
    void Begin(Vec2 screenSize);

    // Wherever a sprite is asked for, null stands for plain white.
    void Picture(const Sprite* sprite, const Affine& toScreen, const Rect& rect, Color color,
                 Blend blend = Blend::Normal);
    // Draws only `part` of the picture, given in fractions from its bottom left, in the place it has within `rect`.
    void PicturePart(const Sprite* sprite, const Affine& toScreen, const Rect& rect, const Rect& part, Color color,
                     Blend blend = Blend::Normal);
    // Keeps the sprite's borders at `borderScale` units a logical pixel, or smaller if they do not fit.
    // `part` cuts the finished panel as in PicturePart, for bars.
    void Sliced(const Sprite* sprite, const Affine& toScreen, const Rect& rect, Color color, float borderScale = 1,
                const Rect& part = Whole, Blend blend = Blend::Normal);
    // The sector that begins at `startDegrees` (90 is the top) and turns by `sweepDegrees`, clockwise if negative.
    void Radial(const Sprite* sprite, const Affine& toScreen, const Rect& rect, float startDegrees, float sweepDegrees,
                Color color, Blend blend = Blend::Normal);
    // Three indices make a triangle.
    void Mesh(const Affine& toScreen, std::span<const Vec2> points, std::span<const int> triangles, Color color,
              Blend blend = Blend::Normal);
    // With smooth edges. The width is in the units of the transform.
    void Line(const Affine& toScreen, Vec2 from, Vec2 to, float width, Color color, Blend blend = Blend::Normal);
    // `pen` is on the baseline at the glyph's left; Font says how far to move it afterwards.
    void Glyph(char32_t character, const Affine& toScreen, Vec2 pen, const GlyphStyle& style, Color color);

    // Confines what follows to a screen rectangle, within the present one.
    void PushClip(const Rect& rect);
    void PopClip() { clips.pop_back(); }
    const Rect& Clip() const { return clips.back(); }

    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<int>& Indices() const { return indices; }
    const std::vector<Batch>& Batches() const { return batches; }

private:
    using Ink = std::array<std::uint8_t, 4>;
    using ColorBits = std::array<std::uint32_t, 4>;
    // What the glyphs drawn with one transform and style have in common.
    struct GlyphScale {
        // The bits of the transform's axes and of the style.
        using Key = std::array<std::uint32_t, 7>;
        Key key;
        bool isKnown = false, isDrawn = false, isSnapped = false;
        int rasterSize = 0;
        float growth = 0;  // in raster pixels
        Affine toRaster;   // its axes
    };

    void Clear();
    bool IsVisible(const Affine& toScreen, const Rect& rect, Color color) const;
    const Region& Find(const Sprite* sprite, const Affine& toScreen, Vec2 size);
    // Returns the index that the next vertex will have.
    int Use(const Region& region);
    void AddVertex(const Region& region, Vec2 screen, Vec2 fraction, Ink ink);
    Vertex MakeVertex(Vec2 screen, Vec2 uv, Ink ink) const;
    void AddIndices(int first, std::initializer_list<int> offsets);
    void DropWhatIsCovered(const Region& cover, const Affine& toScreen, const Rect& rect);
    void AddQuad(const Region& region, const Affine& toScreen, const Rect& rect, const Rect& part, Ink ink);
    const GlyphScale& ScaleOf(const Affine& toScreen, const GlyphStyle& style);

    TextureCache& textures;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;
    std::vector<Rect> clips;
    GlyphScale glyphScale;
    Color glyphColor;  // and its ink, for the glyphs
    Ink glyphInk{};
};

}  // namespace engine
