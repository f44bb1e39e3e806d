// Turns SVG text into picture files with rsvg-convert. They are kept in a cache under the hash of the text, which any
// number of threads and builds may share.
#pragma once

#include <filesystem>
#include <string>

class Rasteriser {
public:
    Rasteriser(std::string program, std::filesystem::path cacheFolder);

    // The picture's place in the cache. Throws if it cannot be made.
    std::filesystem::path Bake(const std::string& svg) const;

private:
    bool Convert(const std::filesystem::path& input, const std::filesystem::path& output) const;

    std::string program;
    std::filesystem::path cache;
};
