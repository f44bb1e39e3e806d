/*
 * Breaks a run of letters into lines and gives each glyph a pen position. The constructor measures
 * the glyphs, then works from the top down: LineEnd finds where a line stops, and AddLine places
 * it below the earlier ones and grows the block's size. Horizontal alignment comes last, as it
 * needs the widest line. Caret and IndexAt then map between letter indices and points.
 */
#include "engine/widgets/TextLayout.h"

#include "engine/render/Font.h"

namespace engine {
namespace {

constexpr std::u32string_view NeverFirst = U"，。、；：？！…—～·）】》〉」』”’％,.;:?!)]}%~ ";
constexpr std::u32string_view NeverLast = U"（【《〈「『“‘([{";
// Keeps a text that was measured for its box from wrapping on a rounding error.
constexpr float Tolerance = 0.05f;

// ASCII punctuation counts too, so "a/b" stays whole.
bool IsWordCharacter(char32_t character) {
    return character > ' ' && character < 0x250;
}

bool CanBreakBetween(char32_t before, char32_t after) {
    if (NeverFirst.find(after) != NeverFirst.npos || NeverLast.find(before) != NeverLast.npos) return false;
    return !IsWordCharacter(before) || !IsWordCharacter(after);
}

}  // namespace

TextLayout::TextLayout(std::span<const Letter> letters, const Settings& settings) {
    glyphs.reserve(letters.size());
    for (Letter letter : letters) {
        letter.size *= settings.scale;
        glyphs.push_back({letter, {}, letter.character == '\n' ? 0 : Font::Advance(letter.character) * letter.size});
    }

    const int count = static_cast<int>(glyphs.size());
    // LineEnd always returns more than first, so each round takes at least one glyph.
    for (int first = 0; first < count; first = lines.back().end)
        AddLine(first, LineEnd(first, settings.width), settings);
    // An empty text or a final line break still gets a line, which gives the caret a place and
    // keeps the list from being empty.
    if (glyphs.empty() || glyphs.back().letter.character == '\n') AddLine(count, count, settings);

    for (Line& line : lines) {
        line.box.x = (size.x - line.box.width) * settings.align;
        for (int i = line.first; i < line.end; ++i) glyphs[i].pen.x += line.box.x;
    }
}

// With advances of 10 and a width of 40, "ab cd" overflows at d and breaks before c. A word too
// long for a whole line is cut at the glyph that overflows.
int TextLayout::LineEnd(int first, float width) const {
    int lastBreak = first;
    float x = 0;
    for (int i = first; i < std::ssize(glyphs); ++i) {
        const char32_t character = glyphs[i].letter.character;
        if (character == '\n') return i + 1;
        if (i > first && CanBreakBetween(glyphs[i - 1].letter.character, character)) lastBreak = i;
        x += glyphs[i].advance;
        const bool overflows = width > 0 && x > width + Tolerance && character != ' ' && i > first;
        if (overflows) return lastBreak > first ? lastBreak : i;
    }
    return static_cast<int>(glyphs.size());
}

void TextLayout::AddLine(int first, int end, const Settings& settings) {
    const std::span<Glyph> members(glyphs.data() + first, glyphs.data() + end);
    float em = members.empty() ? settings.emptyLineSize * settings.scale : 0;
    for (const Glyph& glyph : members) em = std::max(em, glyph.letter.size);

    const float height = em * Font::LineHeight;
    const float top = lines.empty() ? 0 : -size.y - height * (settings.lineSpacing - 1);
    float x = 0;
    for (Glyph& glyph : members) {
        glyph.pen = {x, top - em * Font::Ascent};
        x += glyph.advance;
    }
    // Spaces may hang over the edge.
    const float width = settings.width > 0 ? std::min(x, settings.width) : x;
    lines.push_back({first, end, {0, top - height, width, height}});
    size = {std::max(size.x, width), height - top};
}

Rect TextLayout::Caret(int index) const {
    // The last line is left out of the search, so it is the answer when no other matches.
    const auto line = std::find_if(lines.begin(), lines.end() - 1, [index](const Line& l) { return index < l.end; });
    const float x = index < line->end ? glyphs[std::max(index, 0)].pen.x : line->box.Max().x;
    return {x, line->box.y, 0, line->box.height};
}

int TextLayout::IndexAt(Vec2 point) const {
    const auto line = std::find_if(lines.begin(), lines.end() - 1, [&](const Line& l) { return point.y >= l.box.y; });
    // The position after a line's last glyph belongs to the next line.
    const int last = line + 1 == lines.end() ? line->end : line->end - 1;
    int index = line->first;
    while (index < last && point.x > glyphs[index].pen.x + glyphs[index].advance / 2) ++index;
    return index;
}

}  // namespace engine
