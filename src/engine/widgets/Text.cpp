#include "engine/widgets/Text.h"

#include "engine/render/DrawList.h"
#include "engine/widgets/TextLayout.h"

namespace engine {
namespace {

constexpr float SmallestScale = 0.2f;
constexpr int ShrinkSteps = 6;
// A disabled label only fades: darkened like its button, a light one could not be read.
constexpr float GreyedAlpha = 0.7f;
// A line's box is higher than its ink by this share of the font size, which may reach out of the rectangle.
constexpr float Leading = 0.2f;

}  // namespace

// What has been worked out since the text or its style last changed.
struct Text::Cache {
    std::vector<Letter> letters;
    std::optional<float> naturalWidth;
    std::optional<Vec2> measured;  // a width and the height at it
    std::optional<TextLayout> lines;
    Vec2 box{0};  // that `lines` were made for
};

Text::Text() = default;
Text::~Text() = default;

void Text::Bind(Binder& bind) {
    Graphic::Bind(bind);
    bind("text", text);
    bind("fontSize", fontSize);
    bind("align", align);
    bind("bold", isBold);
    bind("outline", outline);
    bind("outlineColor", outlineColor);
    bind("lineSpacing", lineSpacing);
    bind("wrap", wraps);
    bind("shrink", shrinks);
    bind("rich", isRich);
    fit.Bind(bind);
}

void Text::SetText(std::string value) {
    visibleCharacters = std::numeric_limits<int>::max();
    if (value == text) return;
    text = std::move(value);
    cache.reset();
}

std::string Text::PlainText() const {
    std::u32string plain;
    for (const Letter& letter : Cached().letters) plain += letter.character;
    return EncodeUtf8(plain);
}

int Text::CharacterCount() const {
    return static_cast<int>(Cached().letters.size());
}

void Text::SetFontSize(float value) {
    if (std::exchange(fontSize, value) != value) cache.reset();
}

void Text::SetBold(bool value) {
    if (std::exchange(isBold, value) != value) cache.reset();
}

void Text::SetAlignment(Alignment value) {
    align = value;
    cache.reset();
}

void Text::SetOutline(float width, Color color) {
    outline = width;
    outlineColor = color;
}

void Text::SetRich(bool value) {
    if (std::exchange(isRich, value) != value) cache.reset();
}

void Text::MakeLiteral(bool wrapsLines) {
    isRich = shrinks = false;
    clips = true;
    wraps = wrapsLines;
    cache.reset();
}

Text::Cache& Text::Cached() const {
    if (!cache) cache = std::make_unique<Cache>(Cache{ReadLetters(text, {0, fontSize, isBold}, isRich)});
    return *cache;
}

TextLayout Text::LayOut(float width, float scale) const {
    return {Cached().letters, {wraps ? width : 0, scale, fontSize, lineSpacing, align.fraction.x}};
}

TextLayout Text::LayOutWithin(Vec2 box) const {
    const auto fits = [&](const TextLayout& layout, float scale) {
        const Vec2 ink = layout.Size() - Vec2(0.5f, Leading * fontSize * scale);
        return (box.x <= 0 || ink.x <= box.x) && (box.y <= 0 || ink.y <= box.y);
    };
    TextLayout fullSize = LayOut(box.x);
    if (!shrinks || fits(fullSize, 1)) return fullSize;

    float small = SmallestScale, large = 1;
    for (int step = 0; step < ShrinkSteps; ++step) {
        const float scale = (small + large) / 2;
        (fits(LayOut(box.x, scale), scale) ? small : large) = scale;
    }
    return LayOut(box.x, small);
}

const TextLayout& Text::Lines() {
    Cache& cached = Cached();
    const Vec2 box = GetNode().Size();
    if (!cached.lines || cached.box != box) cached.lines = LayOutWithin(box);
    cached.box = box;
    return *cached.lines;
}

Vec2 Text::Origin() {
    const Rect rect = GetNode().LocalRect();
    const Vec2 size = Lines().Size();
    return rect.Min() + (rect.Size() - size) * align.fraction + Vec2(0, size.y) + scroll;
}

float Text::NaturalWidth() {
    std::optional<float>& width = Cached().naturalWidth;
    if (!width) width = std::ceil(LayOut(0).Size().x);
    return *width;
}

float Text::HeightAt(float width) {
    std::optional<Vec2>& measured = Cached().measured;
    if (!measured || measured->x != width) measured = {width, std::ceil(LayOut(width).Size().y)};
    return measured->y;
}

Vec2 Text::PreferredSize() {
    // A width that follows the text may not have caught up with it yet.
    return {NaturalWidth(), HeightAt(FittedLength(0).value_or(GetNode().Size().x))};
}

std::optional<float> Text::FittedLength(int axis) {
    if (!fit.Covers(axis)) return std::nullopt;
    if (text.empty()) return fit.Limit(axis, 0);
    return fit.Limit(axis, axis == 0 ? NaturalWidth() : HeightAt(GetNode().Size().x));
}

void Text::Draw(DrawList& list, const Placement& placement) {
    if (text.empty() || Alpha() <= 0) return;
    const Vec2 origin = Origin();
    if (clips) list.PushClip(placement.transform.Bounds(placement.rect));
    if (outline > 0) DrawGlyphs(list, placement, origin, true);
    DrawGlyphs(list, placement, origin, false);
    if (clips) list.PopClip();
}

void Text::DrawGlyphs(DrawList& list, const Placement& placement, Vec2 origin, bool asOutline) {
    const TextLayout& layout = Lines();
    float alpha = placement.tint.a * Alpha();
    // An outline lies under the whole glyph and would show through a fading one as a smudge, so it fades sooner.
    if (asOutline) alpha *= alpha * alpha;
    const Color fade = placement.tint.WithAlpha(alpha * (placement.isGreyed ? GreyedAlpha : 1));
    const Color plain = Tint().WithAlpha(1);
    // Drawing happens on one thread, and one text at a time.
    thread_local std::vector<DrawList::PlacedGlyph> glyphs;
    glyphs.clear();
    for (const TextLayout::Line& line : layout.Lines()) {
        const Rect box = Rect::FromCorners(origin + line.box.Min(), origin + line.box.Max());
        if (!placement.transform.Bounds(box).Overlaps(list.Clip())) continue;
        for (int i = line.first; i < std::min(line.end, visibleCharacters); ++i) {
            const auto& [letter, pen, advance] = layout.Glyphs()[i];
            if (letter.character <= ' ') continue;
            const GlyphStyle style{letter.size, letter.isBold, asOutline ? outline : 0};
            const Color color = asOutline ? outlineColor : letter.color.value_or(plain);
            glyphs.push_back({letter.character, origin + pen, style, color * fade});
        }
    }
    list.Glyphs(placement.transform, glyphs);
}

}  // namespace engine
