/*
 * Keeps two sets of grid cells, those that monsters cover and those already reserved, and chooses
 * free spots from what is left. VSMove rebuilds the first set and empties the second, so the
 * answers hold for the current step. The searches test cells through IsStandable, going outwards
 * ring by ring or by random tries first. Without an instance no cell is blocked, and none can be
 * reserved.
 */
#include "battle/combat/WayFindSystem.h"

#include "battle/fighter/EnemySystem.h"
#include "battle/fighter/EntityBase.h"
#include "battle/scene/SceneControl.h"

namespace {

using Cell = WayFindSystem::Cell;
using Offsets = std::vector<Cell>;

constexpr int RandomPointTryCount = 16;
constexpr float RectEpsilon = 0.0001f;

const Offsets& CircleOffsets(int radius) {
    static std::unordered_map<int, Offsets> CircleOffsetCache;
    radius = std::max(radius, 0);
    Offsets& offsets = CircleOffsetCache[radius];
    // Each circle holds at least its centre, so an empty list has yet to be built. Radius 1 gives
    // 5 cells, radius 2 gives 13.
    if (!offsets.empty()) return offsets;
    for (int x = -radius; x <= radius; ++x) {
        for (int y = -radius; y <= radius; ++y) {
            if (x * x + y * y <= radius * radius) offsets.emplace_back(x, y);
        }
    }
    return offsets;
}

// The square ring at a distance of 1 or more: its bottom and top rows, then its sides.
const Offsets& RingOffsets(int radius) {
    static std::unordered_map<int, Offsets> RingOffsetCache;
    Offsets& offsets = RingOffsetCache[radius];
    if (!offsets.empty()) return offsets;
    for (int x = -radius; x <= radius; ++x) offsets.insert(offsets.end(), {{x, -radius}, {x, radius}});
    // Leaves out the corners, which the rows already hold; radius 2 gives 10 + 6 cells, none
    // twice.
    for (int y = -radius + 1; y < radius; ++y) offsets.insert(offsets.end(), {{-radius, y}, {radius, y}});
    return offsets;
}

// Searches outwards, leaving out the centre.
template <class Test>
std::optional<Cell> FindAround(Cell center, int rings, Test isWanted) {
    for (int radius = 1; radius <= rings; ++radius) {
        for (const Cell offset : RingOffsets(radius)) {
            if (isWanted(center + offset)) return center + offset;
        }
    }
    return std::nullopt;
}

}  // namespace

Rect WayFindSystem::CombatRect() {
    return SceneControl::instance ? SceneControl::instance->RectMap : Rect{};
}

bool WayFindSystem::IsInRect(const Rect& rect, Vec2 point) {
    const Vec2 min = rect.Min() - RectEpsilon, max = rect.Max() + RectEpsilon;
    return point.x >= min.x && point.y >= min.y && point.x <= max.x && point.y <= max.y;
}

bool WayFindSystem::IsSameRect(const Rect& a, const Rect& b) {
    const Vec2 gap = glm::max(glm::abs(a.Min() - b.Min()), glm::abs(a.Max() - b.Max()));
    return std::max(gap.x, gap.y) <= RectEpsilon;
}

bool WayFindSystem::IsInMoveArea(Vec2 point, const Rect& rect) {
    return !IsValidRect(rect) || IsInRect(rect, point);
}

Vec2 WayFindSystem::ClampToRect(Vec2 point, const Rect& rect) {
    // Without the check, a rectangle that sets no limit would pull the point to its own corners.
    return IsInMoveArea(point, rect) ? point : glm::clamp(point, rect.Min(), rect.Max());
}

bool WayFindSystem::IsStandBlocked(Cell cell) {
    const Ref<WayFindSystem> self = Instance();
    return self && (self->entityBlockGrids.contains(cell) || self->reservedGrids.contains(cell));
}

bool WayFindSystem::IsStandable(Cell cell, const Rect& rect) {
    // Only the lower left corner counts: in a field that ends at x 10, the cell at 10 is still
    // inside.
    return IsInMoveArea(ToWorldPoint(cell), rect) && !IsStandBlocked(cell);
}

bool WayFindSystem::ReserveStandPoint(Cell cell, const Rect& rect) {
    // A reserved cell counts as blocked, so a second claim on it in the same step fails.
    if (!IsInitialized() || !IsStandable(cell, rect)) return false;
    Instance()->reservedGrids.insert(cell);
    return true;
}

bool WayFindSystem::ReserveStandPoint(Vec2 point, const Rect& rect) {
    return ReserveStandPoint(ToGrid(point), rect);
}

bool WayFindSystem::TryGetMove(Vec2 point, int radio, Vec2& movePoint, bool isAdd) {
    const Cell start = ToGrid(ClampToMoveArea(point));
    const auto isFree = [](Cell cell) { return IsStandable(cell); };
    const std::optional<Cell> found = isFree(start) ? start : FindAround(start, radio, isFree);
    if (found && isAdd) ReserveStandPoint(*found);
    // A cell's corner can lie off the field: with an edge at 0.5, point 0.6 is in cell 0 and comes
    // back as 0.5.
    movePoint = ClampToMoveArea(ToWorldPoint(found.value_or(start)));
    return found.has_value();
}

bool WayFindSystem::TryGetMove(const Rect& rect, Vec2& point, bool isAdd) {
    bool isFound = false;
    if (Rect overlap; Mathc::GetRectIntersection(rect, CombatRect(), overlap)) {
        point = GetMovePoint(overlap);
        // GetMovePoint may fall back on a taken centre, so its result is tested again.
        isFound = IsStandable(point);
    } else {
        isFound = TryGetMove(rect.Center(), 3, point, false);
    }
    if (isAdd && !ReserveStandPoint(point)) return TryGetMove(point, 2, point, false);
    return isFound;
}

Vec2 WayFindSystem::GetMove(Vec2 point, int radio, bool isAdd) {
    TryGetMove(point, radio, point, isAdd);
    return point;
}

Vec2 WayFindSystem::GetMove(const Rect& rect, bool isAdd) {
    Vec2 point{0};
    TryGetMove(rect, point, isAdd);
    return point;
}

Vec2 WayFindSystem::GetMovePoint(const Rect& rect, const Rect& combatRect) {
    // Takes only cells whose corner lies in the rectangle: 0.5 to 3.5 gives 1 to 3, while 0.2 to
    // 0.8 gives none and falls back on the centre's cell.
    const Cell start = glm::ceil(rect.Min()), end = glm::floor(rect.Max());
    if (start.x > end.x || start.y > end.y) return ClampToRect(ToWorldPoint(ToGrid(rect.Center())), combatRect);

    const Cell center = glm::clamp(ToGrid(rect.Center()), start, end);
    for (int attempt = 0; attempt < RandomPointTryCount; ++attempt) {
        const int x = Mathc::RandomMax(start.x, end.x);
        const int y = Mathc::RandomMax(start.y, end.y);
        if (const Cell cell{x, y}; cell != center && IsStandable(cell, combatRect)) return ToWorldPoint(cell);
    }
    // When the random tries fail, a ring search finds any free cell left; failing that, the centre
    // comes back untested.
    return ClampToRect(ToWorldPoint(TryGetStandableNear(center, start, end, combatRect).value_or(center)), combatRect);
}

std::optional<Cell> WayFindSystem::TryGetStandableNear(Cell center, Cell start, Cell end, const Rect& combatRect) {
    // Enough rings to reach the farthest side: cells 0 to 9 with centre 4 need 5. Rings can
    // overrun the nearer sides, so the test drops cells outside.
    const Cell reach = glm::max(center - start, end - center);
    return FindAround(center, std::max(reach.x, reach.y),
                      [&](Cell cell) { return cell == glm::clamp(cell, start, end) && IsStandable(cell, combatRect); });
}

void WayFindSystem::Inited() {
    Singleton::Inited();
    Clear();
}

void WayFindSystem::VSMove() {
    // Comes before the early return, so reservations end with the step even when there are no
    // monsters to read.
    Clear();
    if (!EnemySystem::IsInitialized()) return;
    const Rect field = CombatRect();
    for (const Ref<EntityBase>& entity : EnemySystem::GetEntities()) {
        if (!entity || entity->IsDie()) continue;
        // Volume 1 means radius 2, which covers 13 cells.
        for (const Cell offset : CircleOffsets(entity->Save->Volume() + 1)) {
            const Cell cell = ToGrid(entity->PointNext) + offset;
            if (IsInMoveArea(ToWorldPoint(cell), field)) entityBlockGrids.insert(cell);
        }
    }
}

void WayFindSystem::Recycle() {
    Singleton::Recycle();
    Clear();
}

void WayFindSystem::Clear() {
    entityBlockGrids.clear();
    reservedGrids.clear();
}
