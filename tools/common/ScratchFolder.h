// An empty temporary folder that is removed with everything in it, so that a tool never touches the player's own save.
#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <random>

class ScratchFolder {
public:
    ScratchFolder() {
        std::random_device random;
        do {
            path = std::filesystem::temp_directory_path() / fmt::format("gourdbound-{:08x}", random());
        } while (!std::filesystem::create_directory(path));
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::filesystem::path path;
};
