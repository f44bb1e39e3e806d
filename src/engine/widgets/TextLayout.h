// Letters broken into lines the Chinese way: anywhere between characters, except inside a Latin word or number,
// before closing punctuation or after opening punctuation. The origin is the block's top left, so y is negative.
#pragma once

#include <span>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/widgets/RichText.h"

namespace engine {

class TextLayout {
public:
    struct Settings {
        float width = 0;  // 0 never wraps
        float scale = 1;
        float emptyLineSize = 32;
        float lineSpacing = 1;
        float align = 0;  // of shorter lines: 0 is left, 1 is right
    };
    struct Glyph {
        Letter letter;  // at its final size
        Vec2 pen;
        float advance;
    };
    struct Line {
        int first, end;  // its glyphs, with the line break if it has one
        Rect box;
    };

    TextLayout(std::span<const Letter> letters, const Settings& settings);

    Vec2 Size() const { return size; }
    // One to each letter.
    const std::vector<Glyph>& Glyphs() const { return glyphs; }
    // Never empty.
    const std::vector<Line>& Lines() const { return lines; }

    // A box without width before the letter of that index, as high as its line.
    Rect Caret(int index) const;
    // The caret position nearest to a point.
    int IndexAt(Vec2 point) const;

private:
    int LineEnd(int first, float width) const;
    void AddLine(int first, int end, const Settings& settings);

    std::vector<Glyph> glyphs;
    std::vector<Line> lines;
    Vec2 size{0};
};

}  // namespace engine
