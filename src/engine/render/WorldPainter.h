// Draws the world as the main camera sees it: finds the running renderers outside the canvases, sorts them as
// Renderer describes, and lights them.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class WorldPainter {
public:
    // Draws nothing without a camera.
    void Paint(DrawList& list);

private:
    // Packed so that comparing the two words as unsigned numbers sorts from back to front.
    struct Rank {
        std::uint64_t high, low;

        // The checker takes the 0 that the defaulted comparison is measured against for a null pointer.
        auto operator<=>(const Rank&) const = default;  // NOLINT(modernize-use-nullptr)
    };
    struct Item {
        Rank rank;
        const Renderer* renderer;
        Affine toWorld;
    };
    // What is sorted: a sorting group with its items, sorted among themselves, or a renderer on its own.
    struct Entry {
        Rank rank;
        std::uint32_t firstItem, itemCount;
    };

    void Collect(const Node& node, const Affine& parentToWorld, const Rect& parentRect, bool isGrouped);
    Rank MakeRank(const Sorting& sorting, float y);

    std::vector<Item> items;  // as the walk found them
    std::vector<Entry> entries;
    Color light;
    std::uint32_t sequence = 0;
};

}  // namespace engine
