// The asset folder. A resource is named by its UTF-8 path below that folder, with "/" and without an extension.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/platform/Files.h"

namespace engine {

// A picture. It lives as long as the process; the renderer loads and drops its pixels as it needs them.
struct Sprite {
    std::string path;
    Vec2 size;     // logical pixels, whatever resolution it was baked at
    Insets slice;  // nine-slice borders in logical pixels
};

// A sound file. It lives as long as the process.
struct AudioClip {
    std::string path;
};

class Resources {
public:
    // The baker lists every picture here: path, width, height and the four borders, tab-separated, one to a line.
    static constexpr const char* SpriteIndex = "sprites.index";

    // Throws if there is no such folder. Forgets the templates read from the last one.
    static void SetRoot(const std::filesystem::path& folder);
    static const std::filesystem::path& Root();
    static std::filesystem::path FileOf(std::string_view path, std::string_view extension);

    static std::optional<std::string> ReadText(std::string_view path, std::string_view extension);
    // The resources in and below a folder, in byte order of their paths. The extension includes its dot.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);

    // Null when there is none.
    static const Sprite* FindSprite(std::string_view path);
    static const AudioClip* FindClip(std::string_view path);
};

}  // namespace engine
