// Pixels on the graphics card, smoothly filtered.
#pragma once

#include "engine/platform/Sdl.h"
#include "engine/render/Bitmap.h"

namespace engine {

class Texture {
public:
    // It takes memory only once it is first written, and its contents are undefined until then.
    Texture(SDL_Renderer& renderer, glm::ivec2 size);

    // Throws if the card has no room.
    void Write(glm::ivec2 topLeft, const Bitmap& bitmap);
    // Gives its memory back until it is written again.
    void Release() { texture.reset(); }
    // Takes the memory of one of its own size, which then has none, so that the driver need not clear new memory.
    void TakeOver(Texture& other);
    bool IsMade() const { return texture != nullptr; }
    // Ready for drawing. What is solid needs no blending, which matters to a software driver.
    SDL_Texture* Prepare(bool isSolid) const;

    // False under SDL's own software renderer, the last resort, which only knows straight alpha.
    bool IsPremultiplied() const { return blendMode != SDL_BLENDMODE_BLEND; }

private:
    void Make();

    SDL_Renderer& renderer;
    glm::ivec2 size;
    SdlPointer<SDL_Texture, SDL_DestroyTexture> texture;
    SDL_BlendMode blendMode;
};

}  // namespace engine
