#include "engine/render/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <utility>

#include "engine/platform/MappedFile.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Sdl.h"
#include "engine/render/Bitmap.h"

namespace engine {
namespace {

// Large enough that whole-pixel metrics are as good as exact.
constexpr int MeasuringSize = 1000;

class Face {
public:
    // The face is mapped into memory: drawing a glyph jumps about the file, and each jump would be a seek and a read.
    Face() : file(Platform::AssetFolder() / Font::File), contents(file) {
        const std::span<const std::byte> bytes = contents.Contents();
        if (!bytes.empty() && TTF_Init() == 0) {
            font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, size);
        }
        if (!font) throw SdlError("cannot read the font " + file.string());
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
    }
    ~Face() {
        TTF_CloseFont(font);
        TTF_Quit();
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    TTF_Font* At(int pixelSize) {
        if (std::exchange(size, pixelSize) != pixelSize) TTF_SetFontSize(font, size);
        return font;
    }

private:
    std::filesystem::path file;
    MappedFile contents;
    TTF_Font* font = nullptr;
    int size = MeasuringSize;
};

TTF_Font* FontAt(int pixelSize) {
    static Face face;
    return face.At(pixelSize);
}

// The stamp that thickens a glyph: how far inside the disc's rim each pixel lies, in 256ths of a pixel.
std::vector<int> MakeDisc(float radius, int reach) {
    std::vector<int> disc;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            disc.push_back(static_cast<int>(256 * (radius - glm::length(Vec2(x, y)))));
        }
    }
    return disc;
}

int Coverage(const SDL_Surface& glyph, int x, int y) {
    return static_cast<const std::uint8_t*>(glyph.pixels)[y * glyph.pitch + x];
}

SDL_Rect InkBounds(const SDL_Surface& glyph) {
    glm::ivec2 min(glyph.w, glyph.h), max(0);
    for (int y = 0; y < glyph.h; ++y) {
        for (int x = 0; x < glyph.w; ++x) {
            if (Coverage(glyph, x, y) == 0) continue;
            min = glm::min(min, {x, y});
            max = glm::max(max, {x + 1, y + 1});
        }
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

// Stamps the disc at every inked pixel, and each pixel keeps the most that any stamp gives it. A pixel that is half
// covered lies half a pixel further in, and so reaches half a pixel less far. The stamps go one place of the disc at a
// time over whole rows of the glyph, which the processor does many pixels at once.
Bitmap Thicken(const SDL_Surface& glyph, const SDL_Rect& ink, float growth) {
    const int reach = static_cast<int>(std::ceil(growth)), side = 2 * reach + 1;
    const int margin = reach + 1;  // the outermost pixels stay clear
    const std::vector<int> disc = MakeDisc(growth, reach);
    Bitmap bitmap(ink.w + 2 * margin, ink.h + 2 * margin);

    // Rows padded to whole blocks, and an uninked pixel so deep that no stamp lifts it above nothing: the disc
    // reaches at most 256 times the largest growth above its rim and less than half that below.
    constexpr int Block = 16;
    constexpr std::int16_t Uninked = -256 * Font::LargestGrowth;
    static_assert(Uninked - 128 * Font::LargestGrowth > INT16_MIN);
    const int stride = (bitmap.width + Block - 1) / Block * Block + Block;
    std::vector<std::int16_t> coverage(stride * bitmap.height, Uninked), best(coverage.size(), 0);
    for (int y = 0; y < ink.h; ++y) {
        for (int x = 0; x < ink.w; ++x) {
            const int value = Coverage(glyph, ink.x + x, ink.y + y);
            if (value > 0) coverage[(y + margin) * stride + x + margin] = static_cast<std::int16_t>(value);
        }
    }
    const int blocks = (ink.w + Block - 1) / Block;
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const auto depth = static_cast<std::int16_t>(disc[row * side + column]);
            for (int y = 0; y < ink.h; ++y) {
                const std::int16_t* __restrict from = &coverage[(y + margin) * stride + margin];
                std::int16_t* __restrict to = &best[(y + 1 + row) * stride + 1 + column];
                for (int block = 0; block < blocks; ++block, from += Block, to += Block) {
                    for (int i = 0; i < Block; ++i) {
                        const auto lifted = static_cast<std::int16_t>(from[i] + depth);
                        to[i] = std::max(to[i], lifted);
                    }
                }
            }
        }
    }
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const auto alpha = static_cast<std::uint8_t>(std::clamp<int>(best[y * stride + x], 0, 255));
            bitmap.At(x, y) = {alpha, alpha, alpha, alpha};
        }
    }
    bitmap.origin = {margin - ink.x, margin - ink.y};
    return bitmap;
}

// The library's picture of a glyph at one size, and where its ink lies in it. Outlined text asks for each glyph twice,
// with its outline and without, and both are made from one picture; a few hundred are kept.
struct Drawn {
    Surface glyph;
    SDL_Rect ink{};
};

const Drawn& Draw(TTF_Font* font, char32_t character, int pixelSize) {
    constexpr size_t Kept = 256;
    static std::unordered_map<std::uint64_t, Drawn> kept;
    static std::deque<std::uint64_t> order;
    const std::uint64_t key = static_cast<std::uint64_t>(pixelSize) << 32 | character;
    if (const auto found = kept.find(key); found != kept.end()) return found->second;
    if (order.size() == Kept) {
        kept.erase(order.front());
        order.pop_front();
    }
    order.push_back(key);
    Drawn& drawn = kept[key];
    drawn.glyph.reset(TTF_RenderGlyph32_Shaded(font, character, {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (drawn.glyph) drawn.ink = InkBounds(*drawn.glyph);
    return drawn;
}

}  // namespace

void Font::Load() {
    FontAt(MeasuringSize);
}

bool Font::HasGlyph(char32_t character) {
    return TTF_GlyphIsProvided32(FontAt(MeasuringSize), character) != 0;
}

float Font::Advance(char32_t character) {
    static std::unordered_map<char32_t, float> known;
    if (const auto found = known.find(character); found != known.end()) return found->second;
    int advance = 0;
    TTF_GlyphMetrics32(FontAt(MeasuringSize), character, nullptr, nullptr, nullptr, nullptr, &advance);
    return known[character] = static_cast<float>(advance) / MeasuringSize;
}

Bitmap Font::Rasterise(char32_t character, int pixelSize, float growth) {
    TTF_Font* font = FontAt(pixelSize);
    const auto& [glyph, ink] = Draw(font, character, pixelSize);
    if (ink.w <= 0) return {1, 1};

    Bitmap bitmap = Thicken(*glyph, ink, std::min(growth, static_cast<float>(LargestGrowth)));
    // The library widens its picture for a glyph that reaches left of the pen or above the line.
    int left = 0, top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    bitmap.origin += glm::ivec2(std::max(0, -left), std::max(TTF_FontAscent(font), top));
    return bitmap;
}

}  // namespace engine
