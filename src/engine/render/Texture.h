// Pixels on the graphics card, smoothly filtered.
#pragma once

#include "engine/platform/Sdl.h"
#include "engine/render/Bitmap.h"

namespace engine {

class Texture {
public:
    // Its contents are undefined until written. Throws if the card has no room.
    Texture(SDL_Renderer& renderer, glm::ivec2 size);

    void Write(glm::ivec2 topLeft, const Bitmap& bitmap);
    // Ready for drawing. What is solid needs no blending, which matters to a software driver.
    SDL_Texture* Prepare(bool isSolid) const;

    // False under SDL's own software renderer, the last resort, which only knows straight alpha.
    bool IsPremultiplied() const { return blendMode != SDL_BLENDMODE_BLEND; }

private:
    SdlPointer<SDL_Texture, SDL_DestroyTexture> texture;
    SDL_BlendMode blendMode;
};

}  // namespace engine
