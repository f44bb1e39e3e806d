/*
 * Wraps an SDL texture that is made at the first write or taken over from another of the same
 * size. The constructor settles the blend mode once, and that choice decides whether Write passes
 * premultiplied pixels on as they are or straightens them first. Prepare then sets the mode for
 * each draw.
 */
#include "engine/render/Texture.h"

namespace engine {

// The renderer answers for a blend mode alike whether it is asked for drawing or for a texture, so whether it takes
// premultiplied pixels is known before there is a texture.
Texture::Texture(SDL_Renderer& renderer, glm::ivec2 size)
    : renderer(renderer),
      size(size),
      blendMode(SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                           SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                           SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD)) {
    SDL_BlendMode drawing = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(&renderer, &drawing);
    // A renderer that refuses the premultiplied mode gets SDL's ordinary blending, which is also
    // what IsPremultiplied goes by. The drawing mode is put back afterwards because the renderer
    // is shared.
    if (SDL_SetRenderDrawBlendMode(&renderer, blendMode) != 0) blendMode = SDL_BLENDMODE_BLEND;
    SDL_SetRenderDrawBlendMode(&renderer, drawing);
}

void Texture::Make() {
    texture.reset(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y));
    if (!texture) throw SdlError("cannot make a texture");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture.get(), blendMode);
}

void Texture::TakeOver(Texture& other) {
    if (other.size != size || &other.renderer != &renderer) throw std::logic_error("a texture of another size");
    // The old pixels come along and stay until Write covers them, while the other texture must be
    // made again before it can be drawn.
    texture = std::move(other.texture);
}

void Texture::Write(glm::ivec2 topLeft, const Bitmap& bitmap) {
    if (!texture) Make();
    const SDL_Rect area{topLeft.x, topLeft.y, bitmap.width, bitmap.height};
    const auto write = [&](const Bitmap& source) {
        // The last argument is the length of a row in bytes, at 4 bytes a pixel, with no gap
        // between rows.
        SDL_UpdateTexture(texture.get(), &area, source.pixels.data(), area.w * 4);
    };
    IsPremultiplied() ? write(bitmap) : write(bitmap.Straightened());
}

SDL_Texture* Texture::Prepare(bool isSolid) const {
    // Set every time, since one call may ask for the texture solid and the next for it blended.
    SDL_SetTextureBlendMode(texture.get(), isSolid ? SDL_BLENDMODE_NONE : blendMode);
    return texture.get();
}

}  // namespace engine
