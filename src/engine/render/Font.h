// The game's one typeface. Its measures are fractions of the font size, so a text is laid out the same at every
// resolution and without a window. DrawList::Glyph draws it.
#pragma once

namespace engine {

struct Bitmap;

class Font {
public:
    // Where the build puts the font, below the asset folder.
    static constexpr const char* File = "Fonts/Main.ttf";

    // From the baseline to the top and to the bottom of a line, chosen so that Chinese characters sit centred.
    static constexpr float Ascent = 0.96f;
    static constexpr float Descent = 0.24f;
    static constexpr float LineHeight = Ascent + Descent;

    // Happens by itself at the first use. Throws if the font is missing.
    static void Load();

    static bool HasGlyph(char32_t character);
    // How far the pen moves; bold and outlines do not change it.
    static float Advance(char32_t character);

    // Pixels by which a glyph can be thickened.
    static constexpr int LargestGrowth = 64;

    // A white glyph with an em of `pixelSize`, thickened all round by `growth` pixels. Its origin is the pen.
    static Bitmap Rasterise(char32_t character, int pixelSize, float growth);
};

}  // namespace engine
