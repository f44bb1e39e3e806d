// Plain-coloured shapes that code builds: a mesh of triangles and a line through points.
#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
public:
    void Draw(DrawList& list, const Affine& toScreen, Color ambient) const override;

    // The points are in the node's own space, and three indices make a triangle. Throws if an index has no point.
    void SetMesh(std::span<const Vec2> newPoints, std::span<const int> newTriangles);
    void Clear() { SetMesh({}, {}); }
    const std::vector<Vec2>& Points() const { return points; }
    const std::vector<int>& Triangles() const { return triangles; }

private:
    std::vector<Vec2> points;
    std::vector<int> triangles;
};

class LineRenderer : public Renderer {
public:
    void Bind(Binder& bind) override;
    void Draw(DrawList& list, const Affine& toScreen, Color ambient) const override;

    // In the world, unless the template says worldSpace="false".
    const std::vector<Vec2>& Points() const { return points; }
    void SetPoints(std::vector<Vec2> value) { points = std::move(value); }

private:
    std::vector<Vec2> points;
    float width = 0.05f;
    bool worldSpace = true;
};

}  // namespace engine
