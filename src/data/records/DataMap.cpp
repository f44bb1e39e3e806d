/*
 * Answers what a map holds: lookups by ID in its lists, joins between those lists, and the same
 * questions for the player's present place. IDs tie the lists together: a node's Nodes name other
 * nodes, its Values name stages, and a combat stage's Values name enemy groups or trainers. Now()
 * and the functions built on it depend on GlobalCache::LevelNode(), so their answers change as
 * that does. Records come back as pointers into this map's own vectors, which must not be resized
 * while such a pointer is held; monsters come back as separate objects.
 */
#include "data/records/DataMap.h"

#include "data/DataScreens.h"
#include "data/GlobalCache.h"
#include "data/monster/SaveEntity.h"
#include "data/player/PlayerSystem.h"
#include "data/records/Lookup.h"
#include "frame/helpers/LC.h"
#include "frame/helpers/Mathc.h"

const DataMapItem* DataMap::GetNode(const std::string& id) const {
    return Lookup::OrTip(Items, id, "Items");
}

// Nodes are searched before stages, so an ID used by both answers the node.
const DataMapItem* DataMap::GetNodeAll(const std::string& id) const {
    if (const DataMapItem* node = Lookup::Find(Items, id)) return node;
    if (const DataMapItem* stage = Lookup::Find(ItemEvents, id)) return stage;
    Lookup::ShowMissing("ItemAll", id);
    return FirstItem();
}

// The first stage stands in only when the map has no nodes; null means that it has neither.
const DataMapItem* DataMap::FirstItem() const {
    return Lookup::First(Items.empty() ? ItemEvents : Items);
}

const DataMapItem* DataMap::GetNodeEvent(const std::string& id) const {
    return Lookup::OrFirst(ItemEvents, id);
}

const DataMapEnemy* DataMap::GetEnemy(const std::string& id) const {
    return Lookup::OrTip(Enemys, id, "Enemys");
}

const DataMapNPC* DataMap::GetNPC(const std::string& id) const {
    return Lookup::OrTip(NPCs, id, "NPCs");
}

const DataStore* DataMap::GetStore(const std::string& id) const {
    return Lookup::OrTip(Stores, id, "Stores");
}

const DataMapEvent* DataMap::GetEvent(const std::string& id) const {
    return Lookup::OrTip(Events, id, "Events");
}

const DataMapTask* DataMap::GetTask(const std::string& id) const {
    return Lookup::OrTip(Tasks, id, "Tasks");
}

// A map without loot tables is a normal case here, so it answers null without a tip.
const DataGoods* DataMap::GetGoods(const std::string& id) const {
    return Goods.empty() ? nullptr : Lookup::OrTip(Goods, id, "Goods");
}

const DataGoods* DataMap::GetGoods(const DataMapItem* node) const {
    return node && !node->Goods.empty() ? Lookup::OrFirst(Goods, node->Goods) : Lookup::First(Goods);
}

SaveEntityPtr DataMap::GetEntity(const std::string& sid) const {
    return Lookup::CopyTemplate(Entitys, sid);
}

SaveEntityPtr DataMap::GetEntity(const SaveEntityPtr& save) const {
    return save ? save->Copy() : nullptr;
}

std::vector<const DataMapItem*> DataMap::ItemAll() const {
    std::vector<const DataMapItem*> all;
    for (const DataMapItem& node : Items) all.push_back(&node);
    for (const DataMapItem& stage : ItemEvents) all.push_back(&stage);
    return all;
}

// Each result keeps the slot of its direction: links of "", "b", "", "" fill only slot 1, which is
// up.
DataMap::Neighbours DataMap::GetNodes(const std::string& id) const {
    Neighbours neighbours{};
    const DataMapItem* node = GetNode(id);
    if (!node) return neighbours;
    // Nodes comes from data and may hold more or fewer entries than there are directions, so the
    // shorter length bounds the loop.
    for (size_t slot = 0; slot < std::min(neighbours.size(), node->Nodes.size()); ++slot) {
        if (!node->Nodes[slot].empty()) neighbours[slot] = GetNode(node->Nodes[slot]);
    }
    return neighbours;
}

// Stages come in the order of the node's Values, and a stage named twice is listed twice.
std::vector<const DataMapItem*> DataMap::GetNodeEvents(const std::string& id) const {
    std::vector<const DataMapItem*> stages;
    const DataMapItem* node = GetNode(id);
    if (!node) return stages;
    for (const std::string& stageID : node->Values) {
        if (stageID.empty()) continue;
        if (const DataMapItem* stage = GetNodeEvent(stageID)) {
            stages.push_back(stage);
        } else {
            LC::Error("地图节点为：" + id + " 的子节点=" + stageID + " 未找到数据");
        }
    }
    return stages;
}

// Tests the stages of each node in the order of Items and stops at the first match. A miss answers
// the first node, so a caller cannot tell it from a match there. The template can be defined here
// because its callers are in this file too.
template <class Test>
const DataMapItem* DataMap::NodeWithStage(Test test) const {
    for (const DataMapItem& node : Items) {
        if (std::ranges::any_of(GetNodeEvents(node.ID), test)) return &node;
    }
    return Lookup::First(Items);
}

const DataMapItem* DataMap::GetNodeCure() const {
    return NodeWithStage([](const DataMapItem* stage) { return stage->Type == LevelType::CureCenter; });
}

const DataMapItem* DataMap::GetNodeOfEvent(const std::string& id) const {
    return NodeWithStage([&](const DataMapItem* stage) { return stage->ID == id; });
}

// The order of the checks matters: an open earlier task hides the target, and a Go task returns
// before the stage lookups because its Value is a node.
std::string DataMap::GetTaskTip(const DataMapTask* task, bool isTip) const {
    if (!task) {
        DataScreens::Get().GetTip("地图节点未找到,联系开发者反馈bug");
        return "";
    }
    if (isTip) return "\n<color=#B13737>请完成前置任务!</color>";
    if (task->IsGo()) return "\n(前往 '" + task->Value + "')";

    const auto nameOf = [&](const DataMapItem* item) { return item ? item->Name : task->Value; };
    // The opening quote comes from the returns below: node A and stage B give "(交互 'A' 的 'B')".
    // Where a lookup answers null, the raw Value stands in for the name.
    const std::string where = nameOf(GetNodeOfEvent(task->Value)) + "' 的 '" + nameOf(GetNodeEvent(task->Value)) + "')";
    if (task->IsEvent()) return "\n(交互 '" + where;
    return task->IsCombat() ? "\n(击败 '" + where : "";
}

std::vector<std::string> DataMap::GetLevelEntitys() const {
    std::vector<std::string> species;
    for (const SaveEntityPtr& monster : Entitys) species.push_back(monster->ID);
    return species;
}

// The group depends on the part of the day, so the same node can answer different species later. A
// custom group lists SIDs, which are turned into species through the templates; those without a
// template are left out.
std::vector<std::string> DataMap::GetLevelEntitys(const DataMapItem* node) const {
    const DataMapEnemy* group = node ? GetEnemy(node->ValueEnemy()) : nullptr;
    if (!group) return {};
    if (!group->IsCustom) return group->Entitys();
    std::vector<std::string> species;
    for (const std::string& sid : group->Entitys()) {
        if (const SaveEntityPtr monster = GetEntity(sid)) species.push_back(monster->ID);
    }
    return species;
}

// The early return avoids a needless tip when no place is set yet or the map is empty. Callers
// must still expect null from an empty map.
const DataMapItem* DataMap::Now() const {
    if (!FirstItem() || GlobalCache::LevelNode().empty()) return FirstItem();
    return GetNodeAll(GlobalCache::LevelNode());
}

// GetNode searches only the nodes, so this and NowNodeEvents need LevelNode to name a node and not
// a stage.
DataMap::Neighbours DataMap::NowNodes() const {
    return GetNodes(GlobalCache::LevelNode());
}

std::vector<const DataMapItem*> DataMap::NowNodeEvents() const {
    return GetNodeEvents(GlobalCache::LevelNode());
}

const DataMapEnemy* DataMap::NowEnemy() const {
    const DataMapItem* stage = Now();
    return stage ? GetEnemy(stage->ValueEnemy()) : nullptr;
}

// ValueNPC draws from the stage's Values, so two calls may answer different trainers; keep the
// pointer for as long as one is needed.
const DataMapNPC* DataMap::NowNpc() const {
    const DataMapItem* stage = Now();
    return stage ? GetNPC(stage->ValueNPC()) : nullptr;
}

std::string DataMap::NowEntityID() const {
    const DataMapEnemy* group = NowEnemy();
    return group ? group->NowEntityID() : "";
}

// The order of Tasks is the order of the chain. Progress is looked up by map ID and task ID
// together, and null means that no task is left.
const DataMapTask* DataMap::NowTask() const {
    for (const DataMapTask& task : Tasks) {
        if (!PlayerSystem::GetUnLockTask(ID, task.ID)) return &task;
    }
    return nullptr;
}

bool DataMap::IsEvent() const {
    return std::ranges::any_of(Events, &DataMapEvent::IsPublic);
}

// Both lists grow together, so an index drawn from the weights fits the candidates. Odds of 10, 20
// and 30 with the middle event not public leave weights 10 and 30 for candidates 0 and 1.
const DataMapEvent* DataMap::NowEvent() const {
    std::vector<const DataMapEvent*> candidates;
    std::vector<int> weights;
    for (const DataMapEvent& event : Events) {
        if (!event.IsPublic) continue;
        candidates.push_back(&event);
        weights.push_back(event.Odds);
    }
    return candidates.empty() ? nullptr : candidates[Mathc::RandomIndex(weights)];
}

SaveEntityPtr DataMap::EntityDataRandom() const {
    const DataMapEnemy* group = NowEnemy();
    // Now() can be dereferenced here because a group is found only when there is a current stage.
    return group ? group->NewEntity(Entitys, "地图节点中=" + Now()->ID) : nullptr;
}
