// Puts sprites and glyphs on the graphics card when they are first drawn, at the resolution they are drawn at.
// Small ones share the atlas, and with it their draw calls; large ones get a texture that goes once it lies unused.
// Only what a finished frame shows counts as used: what lies under a solid picture ages like anything not drawn.
// A frame loads about a backdrop's worth of new pictures; a screen that shows more is whole a frame or two later.
#pragma once

#include <unordered_map>

#include "engine/core/Geometry.h"
#include "engine/render/Atlas.h"
#include "engine/render/PictureFile.h"
#include "engine/render/Texture.h"

namespace engine {

struct Sprite;

// Where a picture lies. It holds until the next frame begins.
struct Region {
    const Texture* texture;
    Vec2 uvTopLeft, uvSize;
    Vec2 size, origin;  // those of its bitmap
    bool isOpaque = false;
};

class TextureCache {
public:
    // The pixels of new pictures that one frame loads, unless it must have them all.
    static constexpr float FramePixels = 2400 * 1080;

    explicit TextureCache(SDL_Renderer& renderer);

    // Everything is forgotten here and nowhere else, so nothing changes under a list that is being built.
    void BeginFrame();
    // Loads the pictures that the finished list shows and has not got: all of them, or FramePixels' worth of them in
    // painting order. Their places are known as soon as they are asked for, so that the list can be built first and
    // nothing is loaded for what ends up covered. False if some are left for a later frame.
    bool Finish(bool isWholeNeeded = true);
    // What has been asked for so far this frame lies under the solid picture `cover` and will not be seen.
    void Cover(const Region& cover);

    const Region& White();
    // The smallest halving of the sprite that still has a pixel for each of `screenSize`.
    const Region& Picture(const Sprite& sprite, Vec2 screenSize) {
        return Picture(sprite, LevelFor(BakedSize(sprite), screenSize));
    }
    // The same in parts, for those who keep the places of a sprite's halvings: the size of the whole picture, which
    // halving a size needs, and where a halving lies.
    Vec2 BakedSize(const Sprite& sprite) { return BakedOf(sprite).header.size; }
    static int LevelFor(Vec2 bakedSize, Vec2 screenSize) {
        // Stretching a level by a few percent shows less than shrinking the next one by almost half.
        const Vec2 needed = screenSize * 0.97f;
        int level = 0;
        for (Vec2 next = bakedSize / 2.0f; next.x >= needed.x && next.y >= needed.y; next /= 2) {
            if (++level == PictureFile::Levels - 1) break;
        }
        return level;
    }
    const Region& Picture(const Sprite& sprite, int level);
    const Region& Glyph(char32_t character, int pixelSize, float growth);

    // Of the pictures that have a texture of their own and hold its pixels.
    float LoadedOwnPixels() const;

private:
    using Key = std::uint64_t;
    static constexpr int NoTile = -1;

    struct Entry {
        Key key;
        Region region;
        int tile = NoTile;
        glm::ivec2 topLeft{0};
        std::unique_ptr<Texture> own;  // kept while unloaded, so that the region's texture holds
        int lastUsed = 0;
        bool isLoaded = false, isShown = false;
        // Made from a bitmap that is not kept, as a glyph is: with no file to load from again, it is in the cache
        // only while it holds its pixels, and is made anew when it is next asked for.
        bool isFromBitmap = false;
    };
    struct Baked {
        Key number;
        PictureFile::Header header;
    };
    struct Shown {
        Entry* entry;
        const Sprite* sprite;  // null for what is loaded as soon as it is asked for
        int level;
    };
    // The picture asked for last, as a particle system asks for its own once for each particle.
    struct Recent {
        const Sprite* sprite = nullptr;
        const Baked* baked = nullptr;
        int level = -1;
        Entry* entry = nullptr;
    };

    const Baked& BakedOf(const Sprite& sprite);
    Entry* Find(Key key);
    Entry& Add(Key key, const Bitmap& bitmap);
    Entry& Reserve(Key key, glm::ivec2 size) { return Keep(Place(key, size)); }
    Entry Place(Key key, glm::ivec2 size);
    Entry& Keep(Entry&& entry);
    void Load(Entry& entry, const Sprite& sprite, int level);
    void TakeOverTexture(Entry& entry);
    void Write(Entry& entry, const Bitmap& bitmap);
    void Show(Entry& entry, const Sprite* sprite = nullptr, int level = 0);
    void Touch(Entry& entry);
    void DropUnusedTextures();

    SDL_Renderer& renderer;
    Texture shared;
    Atlas atlas;
    std::unordered_map<Key, Entry> entries;
    std::vector<Entry*> ownTextures;  // those of pictures stay, as they hold no pixels once unloaded
    std::unordered_map<const Sprite*, Baked> baked;
    std::vector<Shown> shown;  // so far this frame
    Bitmap framed;             // kept from one picture to the next, so that loading one asks for no fresh memory
    Recent recent;             // holds for the frame
    int frame = 0;
};

}  // namespace engine
