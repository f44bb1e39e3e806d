/*
 * Checks the maps: their nodes, stages, trainers, events, tasks, tables and groups, and the list
 * that puts the maps in order. CheckMaps first makes sure that no id of a node or stage occurs
 * twice, then lets CheckOneMap run a check on each kind of entry, and ends with CheckLevelList.
 * References are looked up with Names, which reports an unknown id and returns null, so later
 * tests let a null pass and one mistake is not reported twice. CheckMembers, CheckGroup and
 * CheckTemplateMonsters stand outside the unnamed namespace and take the templates as an argument,
 * so they are not bound to a map.
 */
#include <map>

#include "battle/scene/TrainerFigure.h"
#include "content-check/Rules.h"
#include "data/config/GlobalSystem.h"
#include "data/monster/SaveEntity.h"
#include "data/records/Lookup.h"

namespace {

// One payment adds at most 9999, and the hardest rematch pays three times the prize.
constexpr int HighestPayment = 9999, HighestPrize = HighestPayment / 3;
// SpriteTimes must have exactly this many entries, one for each part of the day.
constexpr int PartsOfDay = 3;

using Cell = std::pair<int, int>;
// Left, up, down and right; a slot's opposite is its mirror in this list.
constexpr std::array<Cell, DataMapItem::DirectionCount> Steps{{{-1, 0}, {0, 1}, {0, -1}, {1, 0}}};

// Tells whether one of the node's stages is of this kind. Ids that lead to no stage are passed
// over, as CheckNode reports them.
bool Offers(const DataMap& map, const DataMapItem& node, LevelType kind) {
    return std::ranges::any_of(node.Values, [&](const std::string& id) {
        const DataMapItem* stage = Lookup::Find(map.ItemEvents, id);
        return stage && stage->Type == kind;
    });
}

// The node must be the element of map.Items itself and not a copy, because the start node is
// recognised by its address.
void CheckNode(const Report& at, const DataMap& map, const DataMapItem& node) {
    at.RequireDisplayID(node.ID);
    at.RequirePicture(node.Icon, "Icon");
    at.Require(node.IsGo(), "a node has the Type GO");
    for (const std::string& stage : node.Values) at.Names("stage", map.ItemEvents, stage);
    // A gate sends the player back to the node before, and a jump leaves none.
    const bool isArrivedAt =
        &node == &map.Items.front() || Offers(map, node, LevelType::CureCenter) || Offers(map, node, LevelType::Map);
    at.Require(!isArrivedAt || !Offers(map, node, LevelType::IF), "no gate may stand on a start, cure or passage node");

    // The loop below indexes Nodes by slot, so a list of another length must stop here.
    if (!at.Require(node.Nodes.size() == Steps.size(), "Nodes must have four entries")) return;
    for (size_t slot = 0; slot < Steps.size(); ++slot) {
        // An empty entry means that there is no way in that direction.
        if (node.Nodes[slot].empty()) continue;
        const DataMapItem* other = at.Names("node", map.Items, node.Nodes[slot]);
        // A neighbour with a list of the wrong length is reported on its own turn, and indexing it
        // here could run past its end.
        if (!other || other->Nodes.size() != Steps.size()) continue;
        // Slot 0 (left) pairs with 3 (right), and 1 (up) with 2 (down). If A names B in slot 0, B
        // must name A in slot 3.
        at.Require(other->Nodes[Steps.size() - 1 - slot] == node.ID, other->ID + " does not link back");
    }
}

// Walks the links from the first node, which gets cell (0, 0), and gives each node it meets the
// cell next to the one it came from. Nodes that no chain of links joins to the first are not
// placed. The map must have at least one node.
void CheckGrid(const Report& at, const DataMap& map) {
    std::map<const DataMapItem*, Cell> cells{{&map.Items.front(), {0, 0}}};
    // The reverse of cells: it finds two nodes that claim the same place.
    std::map<Cell, std::string> owners{{{0, 0}, map.Items.front().ID}};
    // A node is pushed once, when it is first placed, so the walk ends even where links form a
    // ring.
    for (std::vector open{&map.Items.front()}; !open.empty();) {
        const DataMapItem* node = open.back();
        open.pop_back();
        // CheckNode reports a list of the wrong length but does not stop this walk, so the shorter
        // length sets the bound.
        for (size_t slot = 0; slot < std::min(Steps.size(), node->Nodes.size()); ++slot) {
            const DataMapItem* other = Lookup::Find(map.Items, node->Nodes[slot]);
            if (!other) continue;
            // From (0, 0), slot 3 leads to (1, 0), and slot 1 from there to (1, 1). Going up first
            // and then right must end at the same node.
            const Cell cell{cells[node].first + Steps[slot].first, cells[node].second + Steps[slot].second};
            // For a node that already has a cell, emplace keeps the old one, and the next line
            // compares it with the cell reached this way.
            const auto [placed, isNew] = cells.emplace(other, cell);
            at.Require(placed->second == cell, other->ID + " falls on two grid cells");
            if (!isNew) continue;
            const auto [owner, isFree] = owners.emplace(cell, other->ID);
            at.Require(isFree, other->ID + " falls on the cell of " + owner->second);
            // Pushed even if its cell was taken, so that the nodes behind it are checked too.
            open.push_back(other);
        }
    }
}

void CheckPassage(const Report& at, const DataMapItem& stage) {
    const DataMap* target = at.Names("map", DataSystem::DictMap(), stage.ValueMapID());
    // The node is looked up in the target map, not in the map that holds the passage.
    const DataMapItem* node = target ? at.Names("node", target->Items, stage.ValueMapNodeID()) : nullptr;
    at.Require(!node || !Offers(*target, *node, LevelType::IF), "leads onto a gate");
}

void CheckStage(const Report& at, const DataMap& map, const DataMapItem& stage) {
    at.RequirePicture(stage.Icon, "Icon");
    if (stage.IsNPC()) at.RequirePicture(TrainerFigure::LegsOf(stage.Icon), "the trainer's legs");
    // For kinds whose Values are all ids from one table: there must be at least one, and each must
    // exist.
    const auto namesEach = [&](std::string_view kind, const auto& entries) {
        at.Require(!stage.Values.empty(), fmt::format("names no {}", kind));
        for (const std::string& id : stage.Values) at.Names(kind, entries, id);
    };
    at.RequireDisplayID(stage.ID);
    // Loot is optional, so an empty name is no mistake.
    if (!stage.Goods.empty()) at.Names("loot table", map.Goods, stage.Goods);
    switch (stage.Type) {
        case LevelType::Combat: namesEach("group", map.Enemys); break;
        case LevelType::CombatMan:
            namesEach("trainer", map.NPCs);
            // An empty list has been reported by namesEach, so only a second name is left to
            // catch.
            at.Require(stage.Values.size() <= 1, "must name one trainer");
            break;
        case LevelType::Store: namesEach("store", map.Stores); break;
        case LevelType::Event: namesEach("event", map.Events); break;
        case LevelType::IF: namesEach("task", map.Tasks); break;
        case LevelType::Secret: namesEach("realm", DataSystem::DictSceret()); break;
        case LevelType::Plot: namesEach("plot", DataSystem::DictPlot()); break;
        case LevelType::Map: CheckPassage(at, stage); break;
        case LevelType::Tree:
            at.Names("loot table", map.Goods, stage.ValueTree());
            // Entry 1 of the values holds the days, beside the loot table checked above.
            at.Require(engine::ParseInt(stage.GetValue(1)).has_value(), "needs a number of days");
            break;
        case LevelType::Tip: at.Require(!stage.Info.empty(), "has nothing to say"); break;
        default: break;
    }
}

void CheckTrainer(const Report& at, const DataMap& map, const DataMapNPC& trainer) {
    CheckMembers(at, trainer.Entitys(), trainer.IsCustom, map.Entitys);
    const std::vector<int> levels = trainer.Levels();
    // Levels and members belong together by position. An empty list must not go on, as back, max
    // and min need an element.
    if (!at.Require(!levels.empty() && levels.size() == trainer.Entitys().size(), "needs one level a member")) return;
    // Levels 12, 14, 15 pass and so do 12, 15, 15, but 15, 12, 14 fail because the last is not the
    // highest.
    at.Require(levels.back() == std::ranges::max(levels) && std::ranges::min(levels) > 0,
               "levels must be positive, the strongest last");
    at.Require(trainer.Value() <= HighestPrize, "its prize is above 3333");
}

void CheckAnswer(const Report& at, const DataMap& map, const DataMapEventItem& answer) {
    // An answer of the Type None does nothing and may be empty. Any other without Values is
    // reported and left, so the tests below can count on one.
    if (answer.Type == DataMapEventType::None || !at.Require(!answer.Values.empty(), "needs Values")) return;
    // Monsters in an answer are always templates of this map, hence the fixed true.
    if (answer.IsEntity()) CheckMembers(at, answer.Values, true, map.Entitys);
    if (answer.IsItem()) {
        const DataItem* item = at.Names("item", DataSystem::DictItem(), answer.ValueItem());
        at.Require(!item || (item->Type() != DataItemUseType::Entity && item->ID != GlobalSystem::Data().UI_Money),
                   "cannot give an egg or money as an item");
        at.Require(answer.ValueNumber() > 0, "needs a count above 0");
    }
    for (const std::string& value : answer.Values) {
        // Text that is no number becomes 10000, one above the limit, and so fails the same test.
        if (answer.IsGold())
            at.Require(engine::ParseInt(value).value_or(HighestPayment + 1) <= HighestPayment,
                       value + " is no amount up to 9999");
        // Stays null for answers that are no battle, and the next line lets null pass.
        const DataMapItem* stage = answer.IsCombat() ? at.Names("stage", map.ItemEvents, value) : nullptr;
        at.Require(!stage || stage->IsCombat(), value + " is no battle");
    }
}

void CheckEvent(const Report& at, const DataMap& map, const DataMapEvent& event) {
    at.Require(!event.Choose.empty() && event.Odds > 0, "needs answers and Odds");
    for (const DataMapEventItem& answer : event.Choose) CheckAnswer(at.At("answer", answer.Button), map, answer);
}

void CheckTask(const Report& at, const DataMap& map, const DataMapTask& task) {
    at.RequireDisplayID(task.ID);
    // The kind of task decides whether Value is the id of a node or of a stage.
    const DataMapItem* target =
        task.IsGo() ? at.Names("node", map.Items, task.Value) : at.Names("stage", map.ItemEvents, task.Value);
    at.Require(!target || !task.IsCombat() || target->IsNPC(), "only a trainer can be beaten");
}

void CheckOneMap(const Report& at, const DataMap& map) {
    // Adapts a check that also needs the map to the two arguments that Each passes. The check is
    // captured by value, because the parameter is gone once inMap has returned.
    const auto inMap = [&](auto check) {
        return [&map, check](const Report& place, const auto& entry) { check(place, map, entry); };
    };
    at.RequireDisplayID(map.ID);
    at.Require(map.SpriteTimes.size() == PartsOfDay, "needs a background for day, dusk and night");
    for (const Sprite* background : map.SpriteTimes) at.RequirePicture(background, "SpriteTimes");
    at.Require(!map.Goods.empty(), "needs a loot table for its wild battles");
    at.Each("node", map.Items, inMap(CheckNode));
    at.Each("stage", map.ItemEvents, inMap(CheckStage));
    at.Each("trainer", map.NPCs, inMap(CheckTrainer));
    at.Each("event", map.Events, inMap(CheckEvent));
    at.Each("task", map.Tasks, inMap(CheckTask));
    at.Each("loot table", map.Goods, CheckLoot);
    at.Each("store", map.Stores, CheckStore);
    at.Each("group", map.Enemys, [&](const Report& place, const DataMapEnemy& group) {
        CheckGroup(place, group, map.Entitys);
        // CheckGroup says nothing about level, so a map's groups are asked for it here.
        place.Require(group.level > 0, "needs a level");
    });
    CheckTemplateMonsters(at, map.Entitys);
    // CheckGrid starts from the first node and cannot run without one.
    if (at.Require(!map.Items.empty(), "has no nodes")) CheckGrid(at, map);
}

void CheckLevelList(const Report& at) {
    const DataLevel& list = *DataSystem::GetLevel(GameSectionType::Land);
    // Tested both ways: here an entry must name a known map, and below a known map must stand in
    // the list exactly once.
    for (const DataLevelInfo& entry : list.Levels) at.Names("map", DataSystem::DictMap(), entry.MapID);
    for (const std::string& id : DataSystem::DictMap().Keys()) {
        at.Require(std::ranges::count(list.Levels, id, &DataLevelInfo::MapID) == 1, "must hold " + id + " once");
    }
    if (!at.Require(!list.Levels.empty(), "has no maps")) return;
    // The progress rules start their walk from this same map and node.
    const DataMap& first = *DataSystem::GetMap(list.Levels.front().MapID);
    at.Require(!first.Items.empty() && Offers(first, first.Items.front(), LevelType::CureCenter),
               "the first node of the first map needs a cure centre");
}

}  // namespace

// A custom list holds ids of template monsters, any other holds species. The same id can be right
// in one and unknown in the other.
void CheckMembers(const Report& at, const std::vector<std::string>& members, bool isCustom,
                  const SaveEntityList& templates) {
    at.Require(!members.empty(), "has no members");
    for (const std::string& id : members) {
        if (isCustom) {
            at.Require(Lookup::FindTemplate(templates, id) != nullptr, "there is no template monster \"" + id + "\"");
        } else {
            at.Names("species", DataSystem::DictEntity(), id);
        }
    }
}

void CheckGroup(const Report& at, const DataMapEnemy& group, const SaveEntityList& templates) {
    CheckMembers(at, group.Entitys(), group.IsCustom, templates);
    const std::vector<int> weights = group.EntityProbs();
    // Weights match species by position, so three species need three weights, and a zero is
    // refused.
    at.Require(
        weights.size() == group.Entitys().size() && std::ranges::all_of(weights, [](int weight) { return weight > 0; }),
        "needs one weight above 0 a species");
    at.Require(group.NumberMax() <= GlobalSystem::Data().Combat_Enemy_Max, "has more than 5 members");
    at.Require(group.levelAdd >= 0 && group.NumberAdd >= 0, "levelAdd and NumberAdd must not be negative");
}

void CheckTemplateMonsters(const Report& at, const SaveEntityList& templates) {
    for (const SaveEntityPtr& monster : templates) {
        const Report place = at.At("template", monster->SID);
        place.RequireDisplayID(monster->SID);
        // Looking up its own SID must give back this very monster. If two share a SID, the lookup
        // can return just one, and the other is reported.
        place.Require(Lookup::FindTemplate(templates, monster->SID) == monster, "is defined twice");
        place.Names("species", DataSystem::DictEntity(), monster->ID);
        place.Names("item", DataSystem::DictItem(), monster->HuluID);
        for (const std::string& skill : monster->Skills) place.Names("skill", DataSystem::DictSkill(), skill);
        for (const std::string& talent : monster->Talents) place.Names("talent", DataSystem::DictTalent(), talent);
        place.Require(!monster->IsCustom || !monster->Skills.empty(), "a custom monster needs skills");
        place.Require(std::ssize(monster->Skills) <= GlobalSystem::Data().Skill_Number &&
                          monster->Talents.size() <= SaveEntity::TalentsMax,
                      "holds more than four skills or talents");
    }
}

void CheckMaps(const Report& report) {
    // Shared by all maps and by nodes and stages alike, so a stage may not reuse the id of a node
    // on another map.
    std::set<std::string> places;
    report.Each("map", DataSystem::DictMap(), [&](const Report& at, const DataMap& map) {
        for (const DataMapItem* item : map.ItemAll()) {
            // The insertion fails for an id seen before, so the report falls on the later of the
            // two.
            at.Require(places.insert(item->ID).second, "the id " + item->ID + " is not unique across the maps");
        }
        CheckOneMap(at, map);
    });
    report.At("level list", GlobalSystem::Data().Dict_Game_Level[GameSectionType::Land]).Run(CheckLevelList);
}
