/*
 * Prepares a map for drawing in steps that build on each other. GetNodeDict picks the nodes,
 * BuildNodePositions gives them cells, GetTouchedNodes and GetPaths decide what the player may
 * see, and GetRenderPoints collects the points that a MapProjection frames. The steps keep no
 * state of their own, but they look each other's IDs up with at(), which throws on a missing one,
 * so cells and touched nodes must come from the same table.
 */
#include "world/map/MapLayout.h"

#include <queue>

#include "data/DataSystem.h"
#include "data/GlobalCache.h"
#include "data/player/PlayerSystem.h"

using engine::Log;

namespace {

constexpr size_t LinkCount = MapLayout::NodeDirections.size();

// The position of a link selects its direction, so links beyond the fourth are cut off before they
// could index past NodeDirections. The span points into the record and must not outlive it.
std::span<const std::string> LinksOf(const DataMapItem& node) {
    return std::span(node.Nodes).first(std::min(node.Nodes.size(), LinkCount));
}

// Only reports a wrong count; LinksOf copes with short and long lists alike.
void CheckLinkCount(const DataMapItem& node) {
    if (node.Nodes.empty()) {
        Log::Warning("Map item " + node.ID + " Nodes is null");
    } else if (node.Nodes.size() != LinkCount) {
        Log::Warning(
            fmt::format("Map item {0} Nodes length should be {1}, current={2}", node.ID, LinkCount, node.Nodes.size()));
    }
}

}  // namespace

const DataMap* MapLayout::GetCurrentMap() {
    const std::string& id = GlobalCache::Level();
    try {
        // Without a saved level the map comes from the level of the current section.
        return id.empty() ? DataSystem::GetLevel(GlobalCache::Section())->Map() : DataSystem::GetMap(id);
    } catch (const std::exception& error) {
        Log::Error(fmt::format("UIFormMap get map failed, level={0}\n{1}", id, error.what()));
        return nullptr;
    }
}

MapLayout::NodeTable MapLayout::GetNodeDict(const DataMap& map) {
    NodeTable nodes;
    for (const DataMapItem& item : map.Items) {
        // Items of other types never become nodes, so a link to one is later reported as a missing
        // target.
        if (!item.IsGo() || item.ID.empty()) continue;
        if (!nodes.Add(item.ID, &item)) Log::Warning("Map " + map.ID + " has duplicate item id: " + item.ID);
    }
    return nodes;
}

MapLayout::Cells MapLayout::BuildNodePositions(const NodeTable& nodes) {
    Cells cells;
    NodeSet visited;
    int offset = 0;
    for (const std::string& root : nodes.Keys()) {
        if (visited.contains(root)) continue;
        const Cells group = BuildComponentPositions(nodes, root, visited);
        // The root of a group lies at x = 0, so 0 is within its range and a proper start for both
        // bounds.
        int minX = 0, maxX = 0;
        for (const auto& [id, cell] : group) {
            minX = std::min(minX, cell.x);
            maxX = std::max(maxX, cell.x);
        }
        // Shifts the group so that its leftmost column lands on offset. A first group from x = -1
        // to 1 takes columns 0 to 2 and raises offset by 3 + 2, so the next one starts at column 5
        // and leaves 3 and 4 empty.
        for (const auto& [id, cell] : group) cells[id] = {cell.x + offset - minX, cell.y};
        offset += maxX - minX + 1 + DisconnectedOffset;
    }
    return cells;
}

// Walks the links breadth first, so a node gets its cell from the shortest chain of links to the
// root. Each node placed is added to visited, which keeps BuildNodePositions from taking it as a
// root again.
MapLayout::Cells MapLayout::BuildComponentPositions(const NodeTable& nodes, const std::string& root, NodeSet& visited) {
    Cells cells{{root, {0, 0}}};
    visited.insert(root);
    for (std::queue<const DataMapItem*> open({nodes[root]}); !open.empty(); open.pop()) {
        const DataMapItem& node = *open.front();
        CheckLinkCount(node);
        const auto links = LinksOf(node);
        for (size_t i = 0; i < links.size(); ++i) {
            const std::string& target = links[i];
            if (target.empty()) continue;
            if (!nodes.Contains(target)) {
                Log::Warning("Map item " + node.ID + " link target not found: " + target);
                continue;
            }
            // The fourth link of a node at (2, 1) leads to (3, 1), its second to (2, 2).
            const glm::ivec2 cell = cells.at(node.ID) + NodeDirections[i];
            // An earlier cell is never overwritten, and only new nodes join the queue. That ends
            // the walk even where links form a circle.
            const auto [placed, isNew] = cells.try_emplace(target, cell);
            if (isNew) {
                visited.insert(target);
                open.push(nodes[target]);
            } else if (placed->second != cell) {
                Log::Warning("Map item " + target + " has layout conflict, keep first position");
            }
        }
    }
    return cells;
}

MapLayout::NodeSet MapLayout::GetTouchedNodes(const std::string& mapID, const NodeTable& nodes) {
    NodeSet touched;
    for (const auto& [id, node] : nodes) {
        // The current node counts as visited even without a saved mark. Since only IDs from the
        // table are tried, a current node on another map adds nothing.
        if (id == GlobalCache::LevelNode() || PlayerSystem::GetMapNodeTouched(mapID, id)) touched.insert(id);
    }
    // On a map without a visited node the first of the record stands in, so there is something to
    // draw.
    if (touched.empty() && nodes.Count() > 0) touched.insert(nodes.RowAt(0).first);
    return touched;
}

std::string MapLayout::GetCurrentTaskNodeID(const DataMap& map, const NodeTable& nodes) {
    const DataMapTask* task = map.NowTask();
    if (!task || task->Value.empty()) return "";
    // A GO task names its node directly, while other tasks name an event that some node lists
    // among its Values.
    if (task->IsGo()) return nodes.Contains(task->Value) ? task->Value : "";
    return FindPathNodeIDByEvent(nodes, task->Value);
}

std::string MapLayout::FindPathNodeIDByEvent(const NodeTable& nodes, const std::string& eventID) {
    // If several nodes list the event, the first in table order wins.
    for (const auto& [id, node] : nodes) {
        if (std::ranges::find(node->Values, eventID) != node->Values.end()) return id;
    }
    return "";
}

std::vector<MapLayout::Path> MapLayout::GetPaths(const NodeTable& nodes, const Cells& cells, const NodeSet& touched,
                                                 float frontierRate) {
    std::vector<Path> paths;
    std::set<std::string> drawn;
    for (const auto& [id, node] : nodes) {
        for (const std::string& target : LinksOf(*node)) {
            // Also drops empty and unknown targets, which have no cell. A link between two
            // unvisited nodes stays hidden.
            if (!cells.contains(target) || (!touched.contains(id) && !touched.contains(target))) continue;
            // Linked nodes usually name each other; the shared key lets only the first of the two
            // links through.
            if (!drawn.insert(GetLineKey(id, target)).second) continue;

            // Turns the link so that it starts at a visited node, as a stub has to grow from
            // there.
            const auto [fromID, toID] = touched.contains(id) ? std::pair(id, target) : std::pair(target, id);
            const Vec2 from = cells.at(fromID), to = cells.at(toID);
            // With a rate of 0.4, a link from (0, 0) to an unvisited node at (1, 0) ends at (0.4,
            // 0). The clamp keeps a stub from running past its target or backwards.
            const float share = touched.contains(toID) ? 1 : engine::Clamp01(frontierRate);
            paths.push_back({fromID, toID, from, from + (to - from) * share});
        }
    }
    return paths;
}

// Sorting the IDs makes the key independent of direction: both a, b and b, a give "a->b".
std::string MapLayout::GetLineKey(const std::string& fromID, const std::string& toID) {
    return std::min(fromID, toID) + "->" + std::max(fromID, toID);
}

std::vector<Vec2> MapLayout::GetRenderPoints(const Cells& cells, const NodeSet& touched,
                                             const std::vector<Path>& paths) {
    std::vector<Vec2> points;
    for (const std::string& id : touched) points.emplace_back(cells.at(id));
    // The start of a path is a visited node and already in the list, so only its end is added. An
    // unvisited node thus widens the picture only as far as its stub reaches.
    for (const Path& path : paths) points.push_back(path.to);
    return points;
}

MapProjection::MapProjection(const std::vector<Vec2>& points, float itemSpace, Vec2 itemPadding)
    : space(itemSpace), padding(itemPadding) {
    // Starting from a real point keeps the origin out of the bounds: points from x = 5 to 7 span 2
    // cells, not 7. Without points both bounds stay 0 and Size is just the padding on both sides.
    if (!points.empty()) min = max = points.front();
    for (const Vec2 point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
}
