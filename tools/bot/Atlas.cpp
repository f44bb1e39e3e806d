/*
 * Searches the current map outwards from the player's node and answers questions from the list of
 * routes that this gives. The list is worked out anew for each question, so it follows the
 * player's place and the gates that have opened. DirectionTo picks one route from it, and Find
 * gathers stages along all of them. TeamOf and LevelOf read a stage's records and need no route.
 */
#include "bot/Atlas.h"

#include "data/DataSystem.h"
#include "data/GlobalCache.h"
#include "data/monster/SaveEntity.h"
#include "data/player/PlayerSystem.h"
#include "data/records/DataLevel.h"
#include "data/records/Lookup.h"
#include "playtest/Sight.h"

namespace bot::atlas {

namespace {

struct Route {
    const DataMapItem* node;
    int firstDirection;
    int steps;
};

bool IsShut(const DataMapItem& node) {
    return std::ranges::any_of(Map().GetNodeEvents(node.ID), [](const DataMapItem* stage) {
        return stage->IsIF() && !PlayerSystem::GetUnLockTask(Map().ID, stage->ValueIF());
    });
}

// To every node that can be reached, nearest first.
std::vector<Route> Routes() {
    std::vector<Route> routes{{&Here(), -1, 0}};
    // The list is both result and queue: nodes are appended in order of distance while the loop
    // walks over it.
    for (size_t done = 0; done < routes.size(); ++done) {
        // This is a copy, because push_back may move the list's elements.
        const Route from = routes[done];
        const DataMap::Neighbours neighbours = Map().GetNodes(from.node->ID);
        for (int direction = 0; direction < DataMapItem::DirectionCount; ++direction) {
            const DataMapItem* next = neighbours[direction];
            if (!next || IsShut(*next) || std::ranges::count(routes, next, &Route::node) > 0) continue;
            // Only the first step sets a direction and later ones inherit it: a node reached by 2
            // and then 0 is stored with direction 2 and two steps.
            routes.push_back({next, from.steps == 0 ? direction : from.firstDirection, from.steps + 1});
        }
    }
    return routes;
}

}  // namespace

const DataMap& Map() {
    return *DataSystem::GetLevel()->Map();
}

const DataMapItem& Here() {
    return *Map().GetNode(GlobalCache::LevelNodeUI());
}

int DirectionTo(const DataMapItem& node) {
    const std::vector<Route> routes = Routes();
    const auto route = std::ranges::find(routes, &node, &Route::node);
    if (route == routes.end()) throw playtest::Failure("no open road leads to " + node.ID);
    // For the node where the player stands this is -1.
    return route->firstDirection;
}

std::vector<Place> Find(LevelType kind) {
    std::vector<Place> places;
    for (const Route& route : Routes()) {
        for (const DataMapItem* stage : Map().GetNodeEvents(route.node->ID)) {
            if (stage->Type == kind) places.push_back({stage, route.node, route.steps});
        }
    }
    return places;
}

std::vector<const DataEntity*> TeamOf(const DataMapItem& stage) {
    const DataMapNPC& trainer = *Map().GetNPC(stage.GetValue(0));
    std::vector<const DataEntity*> team;
    for (const std::string& id : trainer.Entitys()) {
        // A custom trainer's ids may name templates of the map, which lead to the species; other
        // ids are taken as species.
        const SaveEntityPtr monster = trainer.IsCustom ? Lookup::FindTemplate(Map().Entitys, id) : nullptr;
        team.push_back(DataSystem::GetEntity(monster ? monster->ID : id));
    }
    return team;
}

int LevelOf(const DataMapItem& stage) {
    if (stage.IsNPC()) return Map().GetNPC(stage.GetValue(0))->Levels().back();
    return Map().GetEnemy(stage.ValueEnemy())->levelMax();
}

}  // namespace bot::atlas
