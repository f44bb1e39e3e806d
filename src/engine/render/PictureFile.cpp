/*
 * Packs a picture and its halvings into one string, and reads any one level back without unpacking
 * the others. Pack leaves room for the header, appends each level as a run of LZ4 bands, and fills
 * the header in last, once the starts are known. The constructor reads and checks that header, and
 * ReadBands seeks to a level's start and unpacks from there. The file stores no band heights, so
 * packing and reading must both cut by BandHeight.
 */
#include "engine/render/PictureFile.h"

#include <lz4.h>
#include <lz4hc.h>

#include <span>
#include <stdexcept>

namespace engine {
namespace {

constexpr int LongestSide = 16384;
constexpr int BandPixels = 1 << 17;  // a band stays in the processor's cache on its way to the texture
constexpr int Effort = 6;

// At 1920 pixels wide a band has 68 rows, so 1080 rows make 15 full bands and a last one of 60. At
// LongestSide it still has 8.
int BandHeight(int width) {
    return BandPixels / width;
}

// Kept from one picture to the next, so that unpacking one asks for no fresh memory.
struct Scratch {
    Bitmap band;
    std::string packed;
};
thread_local Scratch scratch;

template <class T>
char* BytesOf(T& value) {
    return reinterpret_cast<char*>(&value);
}

// A band is its packed length followed by its packed pixels.
void AppendBand(std::string& contents, std::span<Bitmap::Pixel> pixels) {
    const int length = static_cast<int>(pixels.size_bytes());
    std::string packed(LZ4_compressBound(length), '\0');
    std::int32_t packedLength = LZ4_compress_HC(BytesOf(pixels[0]), packed.data(), length, packed.size(), Effort);
    contents.append(BytesOf(packedLength), sizeof packedLength).append(packed, 0, packedLength);
}

}  // namespace

std::string PictureFile::Pack(Bitmap picture) {
    Header header{.size = {picture.width, picture.height}, .isOpaque = picture.IsOpaque()};
    std::string contents(sizeof header, '\0');
    for (std::uint32_t& start : header.starts) {
        start = contents.size();
        for (int top = 0; top < picture.height; top += BandHeight(picture.width)) {
            const size_t rows = std::min(BandHeight(picture.width), picture.height - top);
            AppendBand(contents, {&picture.At(0, top), rows * picture.width});
        }
        // Reading sizes each level by SizeAt, which rounds up, so a width of 5 has to become 3
        // here and then 2.
        picture = picture.Halved();
    }
    return contents.replace(0, sizeof header, BytesOf(header), sizeof header);
}

PictureFile::PictureFile(const std::filesystem::path& file) : file(file), stream(file, std::ios::binary) {
    stream.read(BytesOf(header), sizeof header);
    const auto [shorter, longer] = std::minmax(header.size.x, header.size.y);
    // A width of 0 would otherwise reach the division in BandHeight.
    Require(stream && header.format == Header::CurrentFormat && shorter > 0 && longer <= LongestSide);
}

Bitmap PictureFile::Read(int level) {
    const glm::ivec2 size = header.SizeAt(level);
    Bitmap whole(size.x, size.y);
    ReadBands(level, [&](int top, const Bitmap& band) { std::ranges::copy(band.pixels, &whole.At(0, top)); });
    return whole;
}

void PictureFile::ReadBands(int level, const std::function<void(int top, const Bitmap& band)>& take) {
    const glm::ivec2 size = header.SizeAt(level);
    stream.seekg(header.starts.at(level));
    auto& [band, packed] = scratch;
    for (int top = 0; top < size.y; top += band.height) {
        const int rows = std::min(BandHeight(size.x), size.y - top);
        band.Reshape(size.x, rows);
        const int length = static_cast<int>(std::span(band.pixels).size_bytes());

        std::int32_t packedLength = 0;
        stream.read(BytesOf(packedLength), sizeof packedLength);
        // The upper bound keeps a damaged length from asking for a huge buffer. Pixels that end
        // too soon are caught after the next read.
        Require(packedLength > 0 && packedLength <= LZ4_compressBound(length));
        packed.resize(packedLength);
        stream.read(packed.data(), packedLength);
        Require(stream && LZ4_decompress_safe(packed.data(), BytesOf(band.pixels[0]), packedLength, length) == length);
        // The next band overwrites this one in the thread's scratch, so `take` must copy what it
        // keeps and must not read another picture itself.
        take(top, band);
    }
}

void PictureFile::Require(bool isSound) const {
    if (!isSound) throw std::runtime_error("cannot read the picture " + file.string());
}

}  // namespace engine
