// Pixels in main memory, top row first. Their alpha is premultiplied, so filtering never darkens an edge.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <vector>

namespace engine {

struct Bitmap {
    using Pixel = std::array<std::uint8_t, 4>;  // red, green, blue, alpha

    int width = 0, height = 0;
    std::vector<Pixel> pixels;
    glm::ivec2 origin{0};  // for a glyph, the pen's place from the top left

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {}) : width(width), height(height), pixels(width * height, fill) {}

    // As PNG. Both throw if the file cannot be used.
    static Bitmap Load(const std::filesystem::path& file);
    void Save(const std::filesystem::path& file) const;

    // Keeps what memory it has, and leaves the pixels as they were: for a picture about to be written whole.
    void Reshape(int newWidth, int newHeight);

    Pixel& At(int x, int y) { return pixels[y * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * width + x]; }
    bool IsOpaque() const;

    // Each pixel is the mean of four.
    Bitmap Halved() const;
    // With its edge repeated once all round, which keeps a filter from reaching a neighbour in the atlas.
    Bitmap Extruded() const;
    // The same for a picture that already lies inside a frame one pixel wide: fills the frame from the picture's edge.
    void RepeatEdgeIntoFrame();
    // For the few places that take straight alpha.
    Bitmap Straightened() const;
    static Pixel Straighten(Pixel pixel);
};

}  // namespace engine
