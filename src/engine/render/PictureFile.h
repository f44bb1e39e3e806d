// A picture as the build bakes it: premultiplied, with its halvings beside it, and packed with LZ4, which unpacks some
// thirty times faster than PNG. That is quick enough to load a picture in the very frame that first shows it.
#pragma once

#include <fstream>
#include <functional>
#include <string>

#include "engine/render/Bitmap.h"

namespace engine {

class PictureFile {
public:
    static constexpr const char* Extension = ".picture";
    // Level 0 is the whole picture, and each further level half the one before.
    static constexpr int Levels = 6;

    struct Header {
        static constexpr std::uint32_t CurrentFormat = 1;

        std::uint32_t format = CurrentFormat;
        glm::ivec2 size{1};
        std::uint32_t isOpaque = 0;
        std::array<std::uint32_t, Levels> starts{};  // in bytes from the beginning of the file

        glm::ivec2 SizeAt(int level) const { return (size + (1 << level) - 1) >> level; }
    };

    // The contents of the file for this picture.
    static std::string Pack(Bitmap picture);

    // This and the reading throw if the file is missing or damaged.
    explicit PictureFile(const std::filesystem::path& file);

    const Header& GetHeader() const { return header; }
    Bitmap Read(int level);
    // Hands the level over a few rows at a time, so that a backdrop never has to lie in main memory whole.
    void ReadBands(int level, const std::function<void(int top, const Bitmap& band)>& take);

private:
    void Require(bool isSound) const;

    std::filesystem::path file;
    std::ifstream stream;
    Header header;
};

}  // namespace engine
