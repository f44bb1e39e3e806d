// Builds the flat, translucent shapes of a skill preview. Their points are in the world, so the object itself stays
// at the origin.
#pragma once

#include "frame/Prelude.h"

namespace engine {
class MeshRenderer;
}

class SkillPreviewMesh : public engine::Component {
public:
    static constexpr int CircleSegments = 48;
    static constexpr int SectorSegments = 28;

    void InitComponent();
    void SetColor(Color color);
    void Clear();

    void DrawCircle(Vec2 center, float radius);
    // `angle` degrees wide, half to each side of the direction.
    void DrawSector(Vec2 center, Vec2 direction, float radius, float angle);
    // Strips that fan out from the centre, `angleStep` degrees apart.
    void DrawRectRays(Vec2 center, float startAngle, float angleStep, int count, float length, float width);

private:
    void InitShape();
    void ApplyShape();
    void AddCircle(Vec2 center, float radius) { AddFan(center, radius, 0, 360, CircleSegments); }
    void AddSector(Vec2 center, Vec2 direction, float radius, float angle);
    void AddFan(Vec2 center, float radius, float startAngle, float angle, int segments);
    void AddRectRay(Vec2 center, float angle, float length, float width);

    Ref<engine::MeshRenderer> meshRenderer;
    std::vector<Vec2> vertices;
    std::vector<int> triangles;
};
