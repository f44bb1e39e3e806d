#include "engine/render/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

const glm::ivec2 AtlasSize = glm::ivec2(Atlas::Columns, Atlas::Rows) * Atlas::TileSize;
constexpr int GrowthSteps = 8;  // to a pixel

// Textures of their own go after this many frames unused, or at once while together they exceed the budget.
constexpr int IdleFrames = 600;
constexpr float PixelBudget = 7e6f;

enum class Kind : std::uint64_t { White, Picture, Glyph };

std::uint64_t MakeKey(Kind kind, std::uint64_t subject = 0, std::uint64_t size = 0, std::uint64_t growth = 0) {
    return static_cast<std::uint64_t>(kind) << 62 | growth << 44 | size << 32 | subject;
}

int LevelFor(Vec2 bakedSize, Vec2 screenSize) {
    // Stretching a level by a few percent shows less than shrinking the next one by almost half.
    const Vec2 needed = screenSize * 0.97f;
    int level = 0;
    for (Vec2 next = bakedSize / 2.0f; next.x >= needed.x && next.y >= needed.y; next /= 2) {
        if (++level == PictureFile::Levels - 1) break;
    }
    return level;
}

PictureFile Open(const Sprite& sprite) {
    return PictureFile(Resources::FileOf(sprite.path, PictureFile::Extension));
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer& renderer) : renderer(renderer), shared(renderer, AtlasSize) {}

void TextureCache::BeginFrame() {
    Finish();
    while (const auto tile = atlas.Reclaim()) {
        std::erase_if(entries, [&](const auto& entry) { return entry.second.tile == *tile; });
    }
    DropUnusedTextures();
    recent = {};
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
    if (const Entry* found = Find(key)) return found->region;
    Region& white = Add(key, Bitmap(2, 2, {255, 255, 255, 255}));
    white.isOpaque = true;
    return white;
}

const Region& TextureCache::Picture(const Sprite& sprite, Vec2 screenSize) {
    if (recent.sprite != &sprite) {
        auto known = baked.find(&sprite);
        if (known == baked.end()) {
            known = baked.emplace(&sprite, Baked{baked.size()}).first;
            Guarded([&] { known->second.header = Open(sprite).GetHeader(); });
        }
        recent = {&sprite, &known->second};
    }
    const auto& [number, header] = *recent.baked;
    const int level = LevelFor(header.size, screenSize);
    if (level != recent.level) {
        const Key key = MakeKey(Kind::Picture, number, level);
        recent.entry = Find(key);
        if (!recent.entry) {
            recent.entry = &Reserve(key, header.SizeAt(level));
            recent.entry->region.isOpaque = header.isOpaque;
        }
        recent.level = level;
    }
    Entry& entry = *recent.entry;
    if (!entry.isLoaded && !entry.isWanted) {
        entry.isWanted = true;
        wanted.push_back({&entry, &sprite, level});
    }
    return entry.region;
}

void TextureCache::Finish() {
    for (const auto& [entry, sprite, level] : wanted) {
        Load(*entry, *sprite, level);
        entry->isLoaded = true;
        entry->isWanted = false;
    }
    wanted.clear();
}

// They keep their places, and load in the first frame that shows them.
void TextureCache::Cover(const Region& cover) {
    std::erase_if(wanted, [&](const Wanted& picture) {
        picture.entry->isWanted = &picture.entry->region == &cover;
        return !picture.entry->isWanted;
    });
}

// A picture that cannot be read is drawn as nothing.
void TextureCache::Load(Entry& entry, const Sprite& sprite, int level) {
    const glm::ivec2 reserved = entry.region.size;
    try {
        PictureFile file = Open(sprite);
        if (file.GetHeader().SizeAt(level) != reserved) throw std::runtime_error(sprite.path + " has changed its size");
        if (entry.own) {
            file.ReadBands(level, [&](int top, const Bitmap& band) { entry.own->Write({0, top}, band); });
        } else {
            // Straight into its frame in the atlas, without a copy of the whole picture on the way.
            framed.Reshape(reserved.x + 2, reserved.y + 2);
            file.ReadBands(level, [&](int top, const Bitmap& band) {
                for (int y = 0; y < band.height; ++y) {
                    std::copy_n(&band.At(0, y), band.width, &framed.At(1, top + y + 1));
                }
            });
            framed.RepeatEdgeIntoFrame();
            shared.Write(entry.topLeft, framed);
        }
    } catch (const std::runtime_error& error) {
        Log::Error(error.what());
        entry.region.isOpaque = false;
        Write(entry, Bitmap(reserved.x, reserved.y));
    }
}

const Region& TextureCache::Glyph(char32_t character, int pixelSize, float growth) {
    const long steps = std::lround(growth * GrowthSteps);
    const Key key = MakeKey(Kind::Glyph, character, pixelSize, steps);
    const Entry* found = Find(key);
    return found ? found->region
                 : Add(key, Font::Rasterise(character, pixelSize, static_cast<float>(steps) / GrowthSteps));
}

TextureCache::Entry* TextureCache::Find(Key key) {
    const auto found = entries.find(key);
    if (found == entries.end()) return nullptr;
    Touch(found->second);
    return &found->second;
}

Region& TextureCache::Add(Key key, const Bitmap& bitmap) {
    Entry& entry = Reserve(key, {bitmap.width, bitmap.height});
    entry.region.origin = bitmap.origin;
    Write(entry, bitmap);
    entry.isLoaded = true;
    return entry.region;
}

TextureCache::Entry& TextureCache::Reserve(Key key, glm::ivec2 size) {
    Entry entry{{&shared, Vec2(0), Vec2(1), size, Vec2(0)}};
    if (const auto place = atlas.Allocate(size + 2)) {
        entry.tile = place->tile;
        entry.topLeft = place->topLeft;
        entry.region.uvTopLeft = Vec2(place->topLeft + 1) / Vec2(AtlasSize);
        entry.region.uvSize = Vec2(size) / Vec2(AtlasSize);
    } else {
        entry.own = std::make_unique<Texture>(renderer, size);
        entry.region.texture = entry.own.get();
        ownTextures.push_back(key);
    }
    Touch(entry);
    return entries.emplace(key, std::move(entry)).first->second;
}

void TextureCache::Write(Entry& entry, const Bitmap& bitmap) {
    entry.own ? entry.own->Write({0, 0}, bitmap) : shared.Write(entry.topLeft, bitmap.Extruded());
}

void TextureCache::Touch(Entry& entry) {
    entry.lastUsed = frame;
    if (entry.tile != NoTile) atlas.MarkUsed(entry.tile, frame);
}

}  // namespace engine
