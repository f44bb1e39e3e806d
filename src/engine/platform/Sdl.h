// Ownership and errors for the engine's own files that talk to SDL. No header that the game sees includes this.
#pragma once

#include <SDL.h>
#include <fmt/format.h>

#include <memory>
#include <stdexcept>

namespace engine {

template <class T, void (*Free)(T*)>
using SdlPointer = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;
using Surface = SdlPointer<SDL_Surface, SDL_FreeSurface>;

inline std::runtime_error SdlError(std::string_view what) {
    return std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

// A view on four-byte pixels, for SDL to read.
inline Surface SurfaceOver(const void* pixels, int width, int height) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<void*>(pixels), width, height, 32, width * 4,
                                                      SDL_PIXELFORMAT_RGBA32));
}

}  // namespace engine
