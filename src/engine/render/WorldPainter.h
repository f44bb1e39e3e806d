// Draws the world as the main camera sees it: finds the running renderers outside the canvases, sorts them as
// Renderer describes, and lights them.
#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class WorldPainter {
public:
    // Draws nothing without a camera.
    void Paint(DrawList& list);

private:
    struct Rank {
        SortingLayer layer;
        int order;
        float depth;
        int sequence;

        // The checker takes the 0 that the defaulted comparison is measured against for a null pointer.
        auto operator<=>(const Rank&) const = default;  // NOLINT(modernize-use-nullptr)
    };
    struct Item {
        Rank group, own;
        const Renderer* renderer;
        Affine toWorld;
    };

    void Collect(const Node& node, const Affine& parentToWorld, const Rect& parentRect, const Rank* group);
    Rank MakeRank(const Sorting& sorting, float y);

    std::vector<Item> items;
    Color light;
    int sequence = 0;
};

}  // namespace engine
