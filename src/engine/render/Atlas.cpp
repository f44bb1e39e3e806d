/*
 * Packs pictures into fixed tiles and gives out corners in pixels of the whole texture. Allocate
 * looks for room, and Reclaim empties a whole tile when few are free; what was placed there has
 * then lost its room and must be allocated again.
 */
#include "engine/render/Atlas.h"

#include <algorithm>

namespace engine {
namespace {

// Enough for all that a newly opened form needs.
constexpr int SpareTiles = 6;

// Pictures of much the same height share a shelf.
int ShelfHeight(int height) {
    const int step = height <= 64 ? 8 : 16;
    // Rounds up to the step: 20 becomes 24, and 70 becomes 80.
    return (height + step - 1) / step * step;
}

}  // namespace

std::optional<glm::ivec2> Atlas::Tile::FitOnShelf(glm::ivec2 size) {
    for (Shelf& shelf : shelves) {
        if (shelf.height != size.y || shelf.filled + size.x > TileSize) continue;
        shelf.filled += size.x;
        return glm::ivec2(shelf.filled - size.x, shelf.top);
    }
    return std::nullopt;
}

bool Atlas::Tile::AddShelf(int height) {
    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    if (top + height > TileSize) return false;
    shelves.push_back({top, height, 0});
    return true;
}

std::optional<Atlas::Place> Atlas::Allocate(glm::ivec2 size) {
    size.y = ShelfHeight(size.y);
    if (size.x > TileSize || size.y > TileSize) return std::nullopt;
    enum class Room { OldShelf, NewShelf, NewTile };
    // Shelves already begun in any tile come first, then new shelves in tiles in use, and only
    // then an empty tile, so tiles are opened as late as possible.
    for (const Room room : {Room::OldShelf, Room::NewShelf, Room::NewTile}) {
        for (int index = 0; index < std::ssize(tiles); ++index) {
            Tile& tile = tiles[index];
            if (tile.shelves.empty() != (room == Room::NewTile)) continue;
            if (room == Room::NewTile) tile.opened = ++openings;
            if (room != Room::OldShelf && !tile.AddShelf(size.y)) continue;
            // Tile 10 lies in column 2 of row 1, so its corner is (1024, 512).
            const glm::ivec2 corner = glm::ivec2(index % Columns, index / Columns) * TileSize;
            if (const auto within = tile.FitOnShelf(size)) return Place{index, corner + *within};
        }
    }
    return std::nullopt;
}

std::optional<int> Atlas::Reclaim() {
    if (std::ranges::count_if(tiles, [](const Tile& tile) { return tile.shelves.empty(); }) >= SpareTiles) {
        return std::nullopt;
    }
    // False sorts before true, so tiles in use are chosen before empty ones. Among those last used
    // in the same frame, the one opened first goes.
    const auto stalest = std::ranges::min_element(
        tiles, {}, [](const Tile& tile) { return std::tuple(tile.shelves.empty(), tile.lastUsed, tile.opened); });
    *stalest = {};
    return static_cast<int>(stalest - tiles.begin());
}

}  // namespace engine
