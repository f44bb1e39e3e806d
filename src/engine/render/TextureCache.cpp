#include "engine/render/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

const glm::ivec2 AtlasSize = glm::ivec2(Atlas::Columns, Atlas::Rows) * Atlas::TileSize;
constexpr int GrowthSteps = 8;  // to a pixel

// Textures of their own are unloaded after this many frames unused, or at once while together the loaded ones exceed
// the budget.
constexpr int IdleFrames = 600;
constexpr float PixelBudget = 7e6f;

enum class Kind : std::uint64_t { White, Picture, Glyph };

std::uint64_t MakeKey(Kind kind, std::uint64_t subject = 0, std::uint64_t size = 0, std::uint64_t growth = 0) {
    return static_cast<std::uint64_t>(kind) << 62 | growth << 44 | size << 32 | subject;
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

float TextureCache::LoadedOwnPixels() const {
    float pixels = 0;
    for (const Entry* entry : ownTextures) {
        if (entry->isLoaded) pixels += entry->region.size.x * entry->region.size.y;
    }
    return pixels;
}

// A picture keeps its place and loads again from its file when it is next shown; what was made from a bitmap is
// forgotten, and is made again when it is next asked for.
void TextureCache::DropUnusedTextures() {
    const int patience = LoadedOwnPixels() > PixelBudget ? 0 : IdleFrames;
    std::erase_if(ownTextures, [&](Entry* entry) {
        if (!entry->isLoaded || frame - entry->lastUsed <= patience) return false;
        if (entry->isFromBitmap) {
            const Key key = entry->key;
            entries.erase(key);
            return true;
        }
        entry->own->Release();
        entry->isLoaded = false;
        return false;
    });
}

const Region& TextureCache::White() {
    const Key key = MakeKey(Kind::White);
    Entry* white = Find(key);
    if (!white) {
        white = &Add(key, Bitmap(2, 2, {255, 255, 255, 255}));
        white->region.isOpaque = true;
    }
    Show(*white);
    return white->region;
}

const TextureCache::Baked& TextureCache::BakedOf(const Sprite& sprite) {
    if (recent.sprite != &sprite) {
        auto known = baked.find(&sprite);
        if (known == baked.end()) {
            known = baked.emplace(&sprite, Baked{baked.size()}).first;
            Guarded([&] { known->second.header = Open(sprite).GetHeader(); });
        }
        recent = {&sprite, &known->second};
    }
    return *recent.baked;
}

const Region& TextureCache::Picture(const Sprite& sprite, int level) {
    const auto& [number, header] = BakedOf(sprite);
    if (level != recent.level) {
        const Key key = MakeKey(Kind::Picture, number, level);
        recent.entry = Find(key);
        if (!recent.entry) {
            recent.entry = &Reserve(key, header.SizeAt(level));
            recent.entry->region.isOpaque = header.isOpaque;
        }
        recent.level = level;
    }
    Show(*recent.entry, &sprite, level);
    return recent.entry->region;
}

bool TextureCache::Finish(bool isWholeNeeded) {
    // All are marked first, so that none of them gives its texture to another.
    for (const Shown& picture : shown) Touch(*picture.entry);
    float loaded = 0;
    bool isWhole = true;
    for (const auto& [entry, sprite, level] : shown) {
        entry->isShown = false;
        if (entry->isLoaded) continue;
        if (!isWholeNeeded && loaded >= FramePixels) {
            isWhole = false;
            continue;
        }
        loaded += entry->region.size.x * entry->region.size.y;
        Load(*entry, *sprite, level);
        entry->isLoaded = true;
    }
    shown.clear();
    return isWhole;
}

// They keep their places, and load in the first frame that shows them.
void TextureCache::Cover(const Region& cover) {
    std::erase_if(shown, [&](const Shown& picture) {
        picture.entry->isShown = &picture.entry->region == &cover;
        return !picture.entry->isShown;
    });
}

void TextureCache::Show(Entry& entry, const Sprite* sprite, int level) {
    if (entry.isShown) return;
    entry.isShown = true;
    shown.push_back({&entry, sprite, level});
}

// A picture that cannot be read is drawn as nothing.
void TextureCache::Load(Entry& entry, const Sprite& sprite, int level) {
    const glm::ivec2 reserved = entry.region.size;
    try {
        PictureFile file = Open(sprite);
        if (file.GetHeader().SizeAt(level) != reserved) throw std::runtime_error(sprite.path + " has changed its size");
        if (entry.own) {
            if (!entry.own->IsMade()) TakeOverTexture(entry);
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

// Making a large texture costs the driver far more than writing one: it clears the new memory. So a picture that
// this frame does not show gives up its texture to a new one of its size, as when one backdrop takes the place of
// another, and loads again when it is next shown. What was made from a bitmap has nothing to load from, and keeps its
// own.
void TextureCache::TakeOverTexture(Entry& entry) {
    Entry* giver = nullptr;
    for (Entry* other : ownTextures) {
        if (!other->isFromBitmap && other->isLoaded && other->lastUsed != frame &&
            other->region.size == entry.region.size && (!giver || other->lastUsed < giver->lastUsed)) {
            giver = other;
        }
    }
    if (!giver) return;
    entry.own->TakeOver(*giver->own);
    giver->isLoaded = false;
}

const Region& TextureCache::Glyph(char32_t character, int pixelSize, float growth) {
    const long steps = std::lround(growth * GrowthSteps);
    const Key key = MakeKey(Kind::Glyph, character, pixelSize, steps);
    Entry* glyph = Find(key);
    if (!glyph) glyph = &Add(key, Font::Rasterise(character, pixelSize, static_cast<float>(steps) / GrowthSteps));
    Show(*glyph);
    return glyph->region;
}

TextureCache::Entry* TextureCache::Find(Key key) {
    const auto found = entries.find(key);
    return found == entries.end() ? nullptr : &found->second;
}

// Kept only once it is written, so that a texture the card refuses leaves nothing behind without its pixels.
TextureCache::Entry& TextureCache::Add(Key key, const Bitmap& bitmap) {
    Entry entry = Place(key, {bitmap.width, bitmap.height});
    entry.region.origin = bitmap.origin;
    Write(entry, bitmap);
    entry.isLoaded = entry.isFromBitmap = true;
    return Keep(std::move(entry));
}

TextureCache::Entry TextureCache::Place(Key key, glm::ivec2 size) {
    Entry entry{key, {&shared, Vec2(0), Vec2(1), size, Vec2(0)}};
    if (const auto place = atlas.Allocate(size + 2)) {
        entry.tile = place->tile;
        entry.topLeft = place->topLeft;
        entry.region.uvTopLeft = Vec2(place->topLeft + 1) / Vec2(AtlasSize);
        entry.region.uvSize = Vec2(size) / Vec2(AtlasSize);
    } else {
        entry.own = std::make_unique<Texture>(renderer, size);
        entry.region.texture = entry.own.get();
    }
    return entry;
}

TextureCache::Entry& TextureCache::Keep(Entry&& entry) {
    Entry& kept = entries.emplace(entry.key, std::move(entry)).first->second;
    if (kept.own) ownTextures.push_back(&kept);
    return kept;
}

void TextureCache::Write(Entry& entry, const Bitmap& bitmap) {
    entry.own ? entry.own->Write({0, 0}, bitmap) : shared.Write(entry.topLeft, bitmap.Extruded());
}

void TextureCache::Touch(Entry& entry) {
    entry.lastUsed = frame;
    if (entry.tile != NoTile) atlas.MarkUsed(entry.tile, frame);
}

}  // namespace engine
