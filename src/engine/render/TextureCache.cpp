#include "engine/render/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

const glm::ivec2 AtlasSize = glm::ivec2(Atlas::Columns, Atlas::Rows) * Atlas::TileSize;
constexpr int SmallestLevel = 5;
constexpr int GrowthSteps = 8;  // to a pixel

// Textures of their own go after this many frames unused, or at once while together they exceed the budget.
constexpr int IdleFrames = 600;
constexpr float PixelBudget = 7e6f;

constexpr size_t DecodedCount = 8;
constexpr int DecodedFrames = 30;
constexpr size_t DecodedPixels = 1 << 19;  // larger pictures are not kept beyond their frame

enum class Kind : std::uint64_t { White, Picture, Glyph };

std::uint64_t MakeKey(Kind kind, std::uint64_t subject = 0, std::uint64_t size = 0, std::uint64_t growth = 0) {
    return static_cast<std::uint64_t>(kind) << 62 | growth << 44 | size << 32 | subject;
}

int LevelFor(Vec2 bakedSize, Vec2 screenSize) {
    // Stretching a level by a few percent shows less than shrinking the next one by almost half.
    const Vec2 needed = screenSize * 0.97f;
    int level = 0;
    for (Vec2 next = bakedSize / 2.0f; level < SmallestLevel && next.x >= needed.x && next.y >= needed.y; next /= 2) {
        ++level;
    }
    return level;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer& renderer) : renderer(renderer), shared(renderer, AtlasSize) {}

void TextureCache::BeginFrame() {
    while (const auto tile = atlas.Reclaim()) {
        std::erase_if(entries, [&](const auto& entry) { return entry.second.tile == *tile; });
    }
    DropUnusedTextures();
    std::erase_if(decoded, [this](const Decoded& old) {
        return frame - old.frame > DecodedFrames || old.bitmap.pixels.size() > DecodedPixels;
    });
    ++frame;
}

void TextureCache::DropUnusedTextures() {
    float pixels = 0;
    for (const Key key : ownTextures) {
        const Vec2 size = entries.at(key).region.size;
        pixels += size.x * size.y;
    }
    const int patience = pixels > PixelBudget ? 0 : IdleFrames;
    std::erase_if(ownTextures,
                  [&](Key key) { return frame - entries.at(key).lastUsed > patience && entries.erase(key); });
}

const Region& TextureCache::White() {
    const Key key = MakeKey(Kind::White);
    const Region* found = Find(key);
    return found ? *found : Add(key, Bitmap(2, 2, {255, 255, 255, 255}));
}

const Region& TextureCache::Picture(const Sprite& sprite, Vec2 screenSize) {
    auto known = baked.find(&sprite);
    if (known == baked.end()) {
        const Bitmap& bitmap = Decode(sprite);
        known = baked.emplace(&sprite, Baked{baked.size(), {bitmap.width, bitmap.height}}).first;
    }
    const int level = LevelFor(known->second.size, screenSize);
    const Key key = MakeKey(Kind::Picture, known->second.number, level);
    if (const Region* found = Find(key)) return *found;

    if (level == 0) return Add(key, Decode(sprite));
    Bitmap smaller = Decode(sprite).Halved();
    for (int i = 1; i < level; ++i) smaller = smaller.Halved();
    return Add(key, smaller);
}

const Region& TextureCache::Glyph(char32_t character, int pixelSize, float growth) {
    const long steps = std::lround(growth * GrowthSteps);
    const Key key = MakeKey(Kind::Glyph, character, pixelSize, steps);
    const Region* found = Find(key);
    return found ? *found : Add(key, Font::Rasterise(character, pixelSize, static_cast<float>(steps) / GrowthSteps));
}

const Region* TextureCache::Find(Key key) {
    const auto found = entries.find(key);
    if (found == entries.end()) return nullptr;
    Entry& entry = found->second;
    entry.lastUsed = frame;
    if (entry.tile != NoTile) atlas.MarkUsed(entry.tile, frame);
    return &entry.region;
}

const Region& TextureCache::Add(Key key, const Bitmap& bitmap) {
    const glm::ivec2 size(bitmap.width, bitmap.height);
    Entry entry{{&shared, Vec2(0), Vec2(1), size, bitmap.origin}};
    if (const auto place = atlas.Allocate(size + 2)) {
        shared.Write(place->topLeft, bitmap.Extruded());
        entry.tile = place->tile;
        entry.region.uvTopLeft = Vec2(place->topLeft + 1) / Vec2(AtlasSize);
        entry.region.uvSize = Vec2(size) / Vec2(AtlasSize);
    } else {
        entry.own = std::make_unique<Texture>(renderer, bitmap);
        entry.region.texture = entry.own.get();
        ownTextures.push_back(key);
    }
    entries.emplace(key, std::move(entry));
    return *Find(key);
}

// A picture that cannot be read is logged and drawn as nothing.
const Bitmap& TextureCache::Decode(const Sprite& sprite) {
    const auto found = std::ranges::find(decoded, &sprite, &Decoded::sprite);
    if (found != decoded.end()) return found->bitmap;
    if (decoded.size() == DecodedCount) decoded.pop_front();
    Bitmap bitmap(1, 1);
    Guarded([&] { bitmap = Bitmap::Load(Resources::FileOf(sprite.path, ".png")); });
    return decoded.emplace_back(Decoded{&sprite, std::move(bitmap), frame}).bitmap;
}

}  // namespace engine
