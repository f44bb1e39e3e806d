/*
 * Turns circles, sectors and strips into triangles for one mesh renderer. Each Draw call empties
 * the point and index lists, lets the Add methods append to them and hands the result over, so a
 * new shape replaces the last. The colour is set separately and is not touched by drawing.
 */
#include "battle/previews/SkillPreviewMesh.h"

#include "engine/render/ShapeRenderers.h"
#include "frame/helpers/Mathc.h"

namespace {

constexpr float Thinnest = 0.01f;

}  // namespace

void SkillPreviewMesh::InitComponent() {
    meshRenderer = GetNode().GetOrAdd<engine::MeshRenderer>();
    // Order -1 puts the shape below whatever has order 0 in the entity layer.
    meshRenderer->SetSorting(engine::SortingLayer::Entity, -1);
    meshRenderer->SetUnlit(true);
}

void SkillPreviewMesh::SetColor(Color color) {
    meshRenderer->SetTint(color);
}

void SkillPreviewMesh::Clear() {
    // Empties only the renderer; the lists keep their contents until InitShape starts the next
    // shape.
    meshRenderer->Clear();
}

void SkillPreviewMesh::InitShape() {
    vertices.clear();
    triangles.clear();
}

void SkillPreviewMesh::ApplyShape() {
    meshRenderer->SetMesh(vertices, triangles);
}

void SkillPreviewMesh::DrawCircle(Vec2 center, float radius) {
    InitShape();
    AddCircle(center, radius);
    ApplyShape();
}

void SkillPreviewMesh::DrawSector(Vec2 center, Vec2 direction, float radius, float angle) {
    InitShape();
    AddSector(center, direction, radius, std::clamp(angle, 1.0f, 360.0f));
    ApplyShape();
}

void SkillPreviewMesh::DrawRectRays(Vec2 center, float startAngle, float angleStep, int count, float length,
                                    float width) {
    InitShape();
    // A count of 0 or less still draws one strip. With start 0, step 45 and count 3 the strips lie
    // at 0, 45 and 90 degrees.
    for (int i = 0; i < std::max(count, 1); ++i) {
        AddRectRay(center, startAngle + angleStep * static_cast<float>(i), length, width);
    }
    ApplyShape();
}

void SkillPreviewMesh::AddSector(Vec2 center, Vec2 direction, float radius, float angle) {
    // A direction of almost no length has no usable angle, so the sector then faces angle 0.
    const float heading = glm::length(direction) > Thinnest ? Mathc::GetRotation2D(Vec2(0), direction) : 0;
    // Starting half the width earlier centres the fan: heading 90 and width 60 cover 60 to 120
    // degrees.
    AddFan(center, radius, heading - angle / 2, angle, SectorSegments);
}

void SkillPreviewMesh::AddFan(Vec2 center, float radius, float startAngle, float angle, int segments) {
    // Indices count from here, so a fan can be appended behind points that are already in the
    // list.
    const auto hub = static_cast<int>(vertices.size());
    vertices.push_back(center);
    // One more rim point than segments: 28 segments take 29 rim points plus the hub. In a full
    // circle the last rim point falls on the first and closes it.
    for (int i = 0; i <= segments; ++i) {
        const float turned = angle * static_cast<float>(i) / static_cast<float>(segments);
        vertices.push_back(center + engine::Direction(startAngle + turned) * std::max(radius, Thinnest));
        // Rim point i has index hub + i + 1, so each triangle joins the hub, the previous rim
        // point and the new one. The first rim point has no predecessor and adds none.
        if (i > 0) triangles.insert(triangles.end(), {hub, hub + i, hub + i + 1});
    }
}

void SkillPreviewMesh::AddRectRay(Vec2 center, float angle, float length, float width) {
    const Vec2 along = engine::Direction(angle) * std::max(length, Thinnest);
    // Half the width to each side, so the strip's middle line starts at the centre.
    const Vec2 side = engine::Direction(angle + 90) * std::max(width, Thinnest) / 2.0f;
    const auto first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {center - side, center + side, center + along + side, center + along - side});
    // Two triangles share the diagonal from the first corner to the third, which relies on the
    // corners being added in order around the strip.
    triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}
