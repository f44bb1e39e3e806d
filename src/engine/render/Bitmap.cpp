/*
 * Converts pictures between the straight alpha of PNG files and the premultiplied pixels kept in
 * memory, and makes the smaller and framed copies that textures need. Load multiplies the colours
 * by alpha; Save goes through Straightened to divide them again.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/platform/Sdl.h"

namespace engine {

Bitmap Bitmap::Load(const std::filesystem::path& file) {
    [[maybe_unused]] static const int initialisedOnce = IMG_Init(IMG_INIT_PNG);
    Surface surface(IMG_Load(file.c_str()));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The new surface is made before reset frees the old one. If that fails the pointer is
        // null, and the test below throws.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) throw SdlError("cannot read the picture " + file.string());
    Bitmap bitmap(surface->w, surface->h);
    for (int y = 0; y < bitmap.height; ++y) {
        // SDL may pad its rows, so each one is found by the pitch and not by the width.
        const auto* in = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        std::uint8_t* out = bitmap.At(0, y).data();
        for (const auto* end = in + bitmap.width * 4; in != end; in += 4, out += 4) {
            const int alpha = out[3] = in[3];
            // A new Bitmap is filled with zeros, so a clear pixel needs no colour written.
            if (alpha == 0) continue;
            // Adding 127 rounds to the nearest: 200 at alpha 128 becomes 100.
            for (int c = 0; c < 3; ++c) out[c] = alpha == 255 ? in[c] : (in[c] * alpha + 127) / 255;
        }
    }
    return bitmap;
}

void Bitmap::Save(const std::filesystem::path& file) const {
    // Must outlive the surface, which only refers to these pixels.
    const Bitmap straight = Straightened();
    const Surface surface = SurfaceOver(straight.pixels.data(), width, height);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) throw SdlError("cannot write " + file.string());
}

void Bitmap::Reshape(int newWidth, int newHeight) {
    width = newWidth;
    height = newHeight;
    pixels.resize(static_cast<size_t>(width) * height);
}

bool Bitmap::IsOpaque() const {
    return std::ranges::all_of(pixels, [](const Pixel& pixel) { return pixel[3] == 255; });
}

Bitmap Bitmap::Halved() const {
    Bitmap half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const std::uint8_t* upper = At(0, 2 * y).data();
        const std::uint8_t* lower = At(0, std::min(2 * y + 1, height - 1)).data();
        std::uint8_t* out = half.At(0, y).data();
        for (int x = 0; x < half.width; ++x) {
            // Offsets in bytes, at four to a pixel. With an odd width the last column is paired
            // with itself, as the last row is above, so a width of 5 gives 3.
            const int left = 8 * x, right = 2 * x + 1 < width ? left + 4 : left;
            for (int c = 0; c < 4; ++c) {
                *out++ = (upper[left + c] + upper[right + c] + lower[left + c] + lower[right + c] + 2) / 4;
            }
        }
    }
    return half;
}

Bitmap Bitmap::Extruded() const {
    Bitmap framed(width + 2, height + 2);
    for (int y = 0; y < height; ++y) std::copy_n(&At(0, y), width, &framed.At(1, y + 1));
    framed.RepeatEdgeIntoFrame();
    return framed;
}

void Bitmap::RepeatEdgeIntoFrame() {
    for (int y = 1; y < height - 1; ++y) {
        At(0, y) = At(1, y);
        At(width - 1, y) = At(width - 2, y);
    }
    // Whole rows, copied after the sides are filled, so that the corners of the frame are filled
    // too.
    std::copy_n(&At(0, 1), width, &At(0, 0));
    std::copy_n(&At(0, height - 2), width, &At(0, height - 1));
}

Bitmap Bitmap::Straightened() const {
    Bitmap straight = *this;
    for (Pixel& pixel : straight.pixels) pixel = Straighten(pixel);
    return straight;
}

// Additive light has no alpha of its own; it becomes the nearest translucent colour.
Bitmap::Pixel Bitmap::Straighten(Pixel pixel) {
    if (pixel[3] == 255) return pixel;
    // A premultiplied translucent pixel has no channel above its alpha and so keeps it. Additive
    // (100, 50, 0, 0) becomes (255, 127, 0, 100).
    pixel[3] = std::ranges::max(pixel);
    for (int c = 0; c < 3 && pixel[3] > 0; ++c) pixel[c] = pixel[c] * 255 / pixel[3];
    return pixel;
}

}  // namespace engine
