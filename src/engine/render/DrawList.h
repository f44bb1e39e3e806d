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
    // Where one of a run of pictures goes, and its colour.
    struct Placed {
        Affine toScreen;
        Color color;
    };
    // One of a run of glyphs: `pen` is on the baseline at the glyph's left; Font says how far to move it afterwards.
    struct PlacedGlyph {
        char32_t character;
        Vec2 pen;
        GlyphStyle style;
        Color color;
    };

    static constexpr Rect Whole{0, 0, 1, 1};

    explicit DrawList(TextureCache& textures) : textures(textures) {}

    // Empties the list for a new frame.
    void Begin(Vec2 screenSize);

    // Wherever a sprite is asked for, null stands for plain white.
    void Picture(const Sprite* sprite, const Affine& toScreen, const Rect& rect, Color color,
                 Blend blend = Blend::Normal);
    // The same as Picture for each of them in turn, but what they share is settled once for the run rather than for
    // each: the tests of the rect and the clip, and for each level of the picture its corners and its batch.
    void Pictures(const Sprite* sprite, const Rect& rect, std::span<const Placed> pictures,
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
    // The glyphs share the transform, and most often their style, so what follows from those is settled once for as
    // long as they last.
    void Glyphs(const Affine& toScreen, std::span<const PlacedGlyph> glyphs);

    // Confines what follows to a screen rectangle, within the present one.
    void PushClip(const Rect& rect);
    void PopClip() { clips.pop_back(); }
    const Rect& Clip() const { return clips.back(); }

    std::span<const Vertex> Vertices() const { return vertices.Used(); }
    std::span<const int> Indices() const { return indices.Used(); }
    const std::vector<Batch>& Batches() const { return batches; }

private:
    // Keeps its largest size from one frame to the next, so that adding to it costs a check and a count.
    template <class T>
    class Pile {
    public:
        // Room for `count` more, to be filled at once.
        T* Add(int count) {
            if (used + count > std::ssize(items))
                items.resize(std::max(2 * items.size(), static_cast<size_t>(used + count)));
            T* added = items.data() + used;
            used += count;
            return added;
        }
        void Clear() { used = 0; }
        int Size() const { return used; }
        std::span<const T> Used() const { return std::span(items).first(used); }

    private:
        std::vector<T> items;
        int used = 0;
    };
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

    static Ink MakeInk(Color color, Blend blend) {
        const float alpha = Clamp01(color.a);
        // Rounds as std::lround does, without a call into the library: the value is never negative, and in double
        // the half is added exactly.
        const auto byte = [alpha](float channel) {
            const double value = Clamp01(channel) * alpha * 255;
            return static_cast<std::uint8_t>(value + 0.5);  // NOLINT(bugprone-incorrect-roundings)
        };
        return {byte(color.r), byte(color.g), byte(color.b), byte(blend == Blend::Additive ? 0 : 1)};
    }
    // The part of `rect` that `part` gives in fractions of it.
    static Rect PartOf(const Rect& rect, const Rect& part) {
        return Rect::FromCorners(rect.Min() + part.Min() * rect.Size(), rect.Min() + part.Max() * rect.Size());
    }
    void Clear();
    // Whether the rect and the clip have room for anything, wherever the rect goes.
    bool HasRoom(const Rect& rect) const;
    bool IsVisible(const Affine& toScreen, const Rect& rect, Color color) const;
    const Region& Find(const Sprite* sprite, const Affine& toScreen, Vec2 size);
    // Returns the index that the next vertex will have.
    int Use(const Region& region);
    void AddVertex(const Region& region, Vec2 screen, Vec2 fraction, Ink ink);
    Vertex MakeVertex(Vec2 screen, Vec2 uv, Ink ink) const;
    void AddIndices(int first, std::initializer_list<int> offsets) {
        int* added = indices.Add(static_cast<int>(offsets.size()));
        for (const int offset : offsets) *added++ = first + offset;
    }
    void DropWhatIsCovered(const Region& cover, const Affine& toScreen, const Rect& rect);
    void AddQuad(const Region& region, const Affine& toScreen, const Rect& rect, const Rect& part, Ink ink);
    // Where the next quad of a run goes, for as long as the batch in use lasts.
    struct RunBatch {
        const Texture* texture = nullptr;  // of the batch in use, or null if that must be found out again
        int next = 0;                      // the first vertex of the next quad, counted from the batch's first
    };
    // A quad of a run of them, as AddQuad would put it. False if it took the way of a single quad, after which
    // nothing that the run has settled holds: it may have covered what the list had, and what was asked for.
    bool AddRunQuad(RunBatch& batch, const Region& region, const Affine& toScreen, const Rect& rect, Vec2 uvMin,
                    Vec2 uvMax, Ink ink);
    // The quad alone, into the batch in use, of whose vertices `first` is the next. `uvMin` and `uvMax` are where the
    // rect's corners lie in its texture.
    void PutQuad(int first, const Affine& toScreen, const Rect& rect, Vec2 uvMin, Vec2 uvMax, Ink ink);
    const GlyphScale& ScaleOf(const Affine& toScreen, const GlyphStyle& style);
    // Bit for bit.
    static bool IsSame(const GlyphStyle& one, const GlyphStyle& other);

    TextureCache& textures;
    Pile<Vertex> vertices;
    Pile<int> indices;
    std::vector<Batch> batches;
    std::vector<Rect> clips;
    GlyphScale glyphScale;
    Color glyphColor;  // and its ink, for the glyphs
    Ink glyphInk{};
};

}  // namespace engine
