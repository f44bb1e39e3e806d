/*
 * Hands meshes and lines to the draw list in one tint, the node's own times the ambient colour.
 */
#include "engine/render/ShapeRenderers.h"

namespace engine {

void MeshRenderer::SetMesh(std::span<const Vec2> newPoints, std::span<const int> newTriangles) {
    const auto hasPoint = [&](int index) { return index >= 0 && index < std::ssize(newPoints); };
    // Checked before anything is assigned, so a refused mesh leaves the old one in place. Two
    // empty spans pass, which is how Clear works.
    if (newTriangles.size() % 3 != 0 || !std::ranges::all_of(newTriangles, hasPoint)) {
        throw std::invalid_argument("a mesh's triangle lacks a point");
    }
    points.assign(newPoints.begin(), newPoints.end());
    triangles.assign(newTriangles.begin(), newTriangles.end());
}

void MeshRenderer::Draw(DrawList& list, const Affine& toScreen, Color ambient) const {
    list.Mesh(toScreen, points, triangles, Tint() * ambient, BlendMode());
}

void LineRenderer::Bind(Binder& bind) {
    Renderer::Bind(bind);
    bind("points", points);
    bind("width", width);
    bind("worldSpace", worldSpace);
}

void LineRenderer::Draw(DrawList& list, const Affine& toScreen, Color ambient) const {
    // Undoes the node's own transform, so that points given in the world stay put when the node
    // moves.
    const Affine space = worldSpace ? WorldToScreen(toScreen) : toScreen;
    // Each point joins the one before it, so fewer than two points draw nothing.
    for (size_t i = 1; i < points.size(); ++i) {
        list.Line(space, points[i - 1], points[i], width, Tint() * ambient, BlendMode());
    }
}

}  // namespace engine
