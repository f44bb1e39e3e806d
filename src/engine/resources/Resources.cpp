/*
 * Keeps the asset folder's path and the tables of sprites and clips found in it. Sprites are read
 * from the index when the root is set, so SetRoot has to come before any lookup; clips are entered
 * one at a time when first asked for. The pointers handed out stay good because a std::map does
 * not move its entries and none are erased.
 */
#include "engine/resources/Resources.h"

#include <map>

#include "engine/core/Strings.h"
#include "engine/resources/Templates.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path root;
// Entries are never removed, since records and components point at them.
std::map<std::string, Sprite, std::less<>> sprites;
std::map<std::string, AudioClip, std::less<>> clips;

void ReadSpriteIndex() {
    for (const std::string& line : Split(ReadFile(root / Resources::SpriteIndex).value_or(""), '\n')) {
        const auto columns = Split(line, '\t');
        // A line with another number of columns, such as an empty one, is skipped, while a number
        // that can't be read counts as 0.
        if (columns.size() != 7) continue;
        const auto number = [&](int column) { return ParseFloat(columns[column]).value_or(0); };
        // Assigning to a known path changes the sprite in place, so pointers to it see the new
        // size and borders.
        sprites[columns[0]] = {columns[0], {number(1), number(2)}, {number(3), number(4), number(5), number(6)}};
    }
}

}  // namespace

void Resources::SetRoot(const fs::path& folder) {
    // Checked before anything changes, so that a missing folder leaves the old one in use.
    if (!fs::is_directory(folder)) throw std::runtime_error("the asset folder " + folder.string() + " is missing");
    root = folder;
    Templates::Forget();
    ReadSpriteIndex();
}

const fs::path& Resources::Root() {
    return root;
}

fs::path Resources::FileOf(std::string_view path, std::string_view extension) {
    // Going through char8_t has the path read as UTF-8 whatever the platform's own encoding is.
    std::u8string name(path.begin(), path.end());
    name.append(extension.begin(), extension.end());
    return root / name;
}

std::optional<std::string> Resources::ReadText(std::string_view path, std::string_view extension) {
    return ReadFile(FileOf(path, extension));
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
    std::vector<std::string> paths;
    std::error_code noSuchFolder;
    for (const auto& entry : fs::recursive_directory_iterator(FileOf(folder, ""), noSuchFolder)) {
        if (!entry.is_regular_file() || entry.path().extension() != extension) continue;
        const std::u8string path = entry.path().lexically_relative(root).generic_u8string();
        paths.emplace_back(path.begin(), path.end());
    }
    std::ranges::sort(paths);
    for (std::string& path : paths) path.resize(path.size() - extension.size());
    return paths;
}

const Sprite* Resources::FindSprite(std::string_view path) {
    const auto found = sprites.find(path);
    return found == sprites.end() ? nullptr : &found->second;
}

const AudioClip* Resources::FindClip(std::string_view path) {
    if (const auto found = clips.find(path); found != clips.end()) return &found->second;
    std::error_code unreadable;
    // A miss is not remembered, so the disk is asked again the next time.
    if (!fs::is_regular_file(FileOf(path, ".ogg"), unreadable)) return nullptr;
    return &clips.emplace(path, AudioClip{std::string(path)}).first->second;
}

}  // namespace engine
