// Keeps monsters from standing on each other, and points inside the field. A grid of unit cells notes each game step
// which cells are covered or spoken for. There is no path finding: it only chooses where a monster may end up.
#pragma once

#include <optional>
#include <unordered_set>

#include "frame/Singleton.h"

class WayFindSystem : public Singleton<WayFindSystem> {
public:
    // Stands for the world point at its lower left corner.
    using Cell = glm::ivec2;
    struct CellHash {
        size_t operator()(Cell cell) const { return static_cast<size_t>(cell.x) * 8191 + static_cast<size_t>(cell.y); }
    };
    using Cells = std::unordered_set<Cell, CellHash>;

    static Cell ToGrid(Vec2 point) { return glm::floor(point); }
    static Vec2 ToWorldPoint(Cell cell) { return cell; }
    // The field. A rectangle without area, as in a scene with no controller, sets no limit.
    static Rect CombatRect();
    static Rect RectWord() { return CombatRect(); }

    static bool IsValidRect(const Rect& rect) { return rect.width > 0 && rect.height > 0; }
    // These two allow for rounding at the edges.
    static bool IsInRect(const Rect& rect, Vec2 point);
    static bool IsSameRect(const Rect& a, const Rect& b);
    static bool IsInMoveArea(Vec2 point, const Rect& rect = CombatRect());
    static bool IsInSkillArea(Vec2 point) { return IsInMoveArea(point); }
    static Vec2 ClampToRect(Vec2 point, const Rect& rect);
    static Vec2 ClampToMoveArea(Vec2 point) { return ClampToRect(point, CombatRect()); }
    static Vec2 ClampToSkillArea(Vec2 point) { return ClampToMoveArea(point); }

    static bool IsStandBlocked(Cell cell);
    static bool IsStandBlocked(Vec2 point) { return IsStandBlocked(ToGrid(point)); }
    static bool IsStandable(Cell cell, const Rect& rect = CombatRect());
    static bool IsStandable(Vec2 point) { return IsStandable(ToGrid(point)); }
    // Until the next game step. False if the cell is not free.
    static bool ReserveStandPoint(Cell cell, const Rect& rect = CombatRect());
    static bool ReserveStandPoint(Vec2 point, const Rect& rect = CombatRect());
    // The cells that living monsters cover.
    static const Cells& BlockGrids() { return Instance()->entityBlockGrids; }

    // The nearest free cell within `radio` rings, or a free cell in a rectangle; `isAdd` reserves it. On failure the
    // point is still one inside the field.
    static bool TryGetMove(Vec2 point, int radio, Vec2& movePoint, bool isAdd);
    static bool TryGetMove(const Rect& rect, Vec2& point, bool isAdd);
    static Vec2 GetMove(Vec2 point, int radio, bool isAdd);
    static Vec2 GetMove(const Rect& rect, bool isAdd);
    // A random free cell of the rectangle; its centre is the last choice.
    static Vec2 GetMovePoint(const Rect& rect, const Rect& combatRect = CombatRect());

    void Inited() override;
    void VSMove() override;
    void Recycle() override;

private:
    static std::optional<Cell> TryGetStandableNear(Cell center, Cell start, Cell end, const Rect& combatRect);
    void Clear();

    Cells entityBlockGrids, reservedGrids;
};
