// Works out where the nodes of a map lie and how much of it the player has seen. Records hold no coordinates, only
// links in four directions, so the nodes are put on a grid by walking those links. Faulty links are logged and skipped.
#pragma once

#include <array>
#include <map>
#include <set>

#include "data/Table.h"
#include "frame/Prelude.h"

class DataMap;
struct DataMapItem;

class MapLayout {
public:
    using NodeTable = Table<std::string, const DataMapItem*>;  // in the order of the record
    using Cells = std::map<std::string, glm::ivec2>;           // y grows upwards
    using NodeSet = std::set<std::string>;

    // A link as it is drawn, in cells: whole between visited nodes, else a stub from its visited end.
    struct Path {
        std::string fromID, toID;
        Vec2 from, to;
    };

    static constexpr std::array<glm::ivec2, 4> NodeDirections{{{-1, 0}, {0, 1}, {0, -1}, {1, 0}}};
    // Empty columns between groups that no link joins.
    static constexpr int DisconnectedOffset = 2;

    // Null if the save names a map that does not exist.
    static const DataMap* GetCurrentMap();
    static NodeTable GetNodeDict(const DataMap& map);
    static Cells BuildNodePositions(const NodeTable& nodes);
    // The group that can be reached from `root`, which is put at the origin.
    static Cells BuildComponentPositions(const NodeTable& nodes, const std::string& root, NodeSet& visited);
    // Never empty if there are nodes.
    static NodeSet GetTouchedNodes(const std::string& mapID, const NodeTable& nodes);
    // Both answer "" if there is no such node.
    static std::string GetCurrentTaskNodeID(const DataMap& map, const NodeTable& nodes);
    static std::string FindPathNodeIDByEvent(const NodeTable& nodes, const std::string& eventID);

    // Each pair of nodes once. `frontierRate` is the share of a link that a stub covers.
    static std::vector<Path> GetPaths(const NodeTable& nodes, const Cells& cells, const NodeSet& touched,
                                      float frontierRate);
    static std::string GetLineKey(const std::string& fromID, const std::string& toID);
    // The points, in cells, that must be within the picture.
    static std::vector<Vec2> GetRenderPoints(const Cells& cells, const NodeSet& touched,
                                             const std::vector<Path>& paths);
};

// Turns cells into positions from the top left corner of a picture that just holds some points and a margin.
class MapProjection {
public:
    MapProjection(const std::vector<Vec2>& points, float itemSpace, Vec2 itemPadding);

    Vec2 Size() const { return 2.0f * padding + (max - min) * space; }
    Vec2 Position(Vec2 cell) const {
        return {padding.x + space * (cell.x - min.x), -(padding.y + space * (max.y - cell.y))};
    }

private:
    Vec2 min{0}, max{0};
    float space;
    Vec2 padding;
};
