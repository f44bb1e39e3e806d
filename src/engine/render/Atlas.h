// Decides where small pictures lie on the one shared texture. The texture is a grid of tiles, each filled shelf by
// shelf; room is won back a tile at a time, so forgetting never costs more than reloading a tile.
#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

namespace engine {

class Atlas {
public:
    static constexpr int TileSize = 512, Columns = 8, Rows = 4;

    struct Place {
        int tile;
        glm::ivec2 topLeft;
    };

    // None if the picture is larger than a tile or every tile is full.
    std::optional<Place> Allocate(glm::ivec2 size);
    void MarkUsed(int tile, int frame) { tiles[tile].lastUsed = frame; }

    // If room is running out, empties the tile that has gone longest without use and returns it.
    std::optional<int> Reclaim();

private:
    struct Shelf {
        int top, height, filled;
    };
    struct Tile {
        std::vector<Shelf> shelves;
        int lastUsed = 0;
        int opened = 0;  // the order in which tiles came into use

        std::optional<glm::ivec2> FitOnShelf(glm::ivec2 size);
        bool AddShelf(int height);
    };

    std::array<Tile, Columns * Rows> tiles;
    int openings = 0;
};

}  // namespace engine
