// One map of the world: its linked nodes, the stages offered at them, and all that those stages refer to.
// A lookup that misses shows a developer tip and answers the first entry, or null if there is none.
#pragma once

#include <array>
#include <vector>

#include "data/records/DataBase.h"
#include "data/records/DataGoods.h"
#include "data/records/DataMapEnemy.h"
#include "data/records/DataMapEvent.h"
#include "data/records/DataMapItem.h"

class DataMap : public DataBase {
public:
    // Left, up, down and right; null where there is no link.
    using Neighbours = std::array<const DataMapItem*, DataMapItem::DirectionCount>;

    const DataMapItem* GetNode(const std::string& id) const;
    // A node or a stage.
    const DataMapItem* GetNodeAll(const std::string& id) const;
    // A stage; this one falls back without a tip.
    const DataMapItem* GetNodeEvent(const std::string& id) const;
    const DataMapEnemy* GetEnemy(const std::string& id) const;
    const DataMapNPC* GetNPC(const std::string& id) const;
    const DataStore* GetStore(const std::string& id) const;
    const DataMapEvent* GetEvent(const std::string& id) const;
    const DataMapTask* GetTask(const std::string& id) const;
    const DataGoods* GetGoods(const std::string& id) const;
    // The loot table of a node or of the current one, falling back without a tip.
    const DataGoods* GetGoods(const DataMapItem* node) const;
    const DataGoods* GetGoods() const { return GetGoods(Now()); }
    // Both answer a copy.
    SaveEntityPtr GetEntity(const std::string& sid) const;
    SaveEntityPtr GetEntity(const SaveEntityPtr& save) const;

    // The nodes, then the stages.
    std::vector<const DataMapItem*> ItemAll() const;
    Neighbours GetNodes(const std::string& id) const;
    std::vector<const DataMapItem*> GetNodeEvents(const std::string& id) const;
    // The first node with a cure centre, and the first that offers a stage; both fall back to the first node.
    const DataMapItem* GetNodeCure() const;
    const DataMapItem* GetNodeOfEvent(const std::string& id) const;
    // The line that tells where a task is done; with `isTip`, that an earlier task is still open.
    std::string GetTaskTip(const DataMapTask* task, bool isTip) const;
    // The species of the templates, and those of a stage's encounter group.
    std::vector<std::string> GetLevelEntitys() const;
    std::vector<std::string> GetLevelEntitys(const DataMapItem* node) const;

    // The node that the player stands on, or in a battle the stage being fought.
    const DataMapItem* Now() const;
    Neighbours NowNodes() const;
    std::vector<const DataMapItem*> NowNodeEvents() const;
    const DataMapEnemy* NowEnemy() const;
    const DataMapNPC* NowNpc() const;
    std::string NowEntityID() const;
    // The first task that is not done.
    const DataMapTask* NowTask() const;
    // Whether there is a public event, and one drawn by weight.
    bool IsEvent() const;
    const DataMapEvent* NowEvent() const;
    // One wild monster of the current stage.
    SaveEntityPtr EntityDataRandom() const;

    std::vector<const engine::Sprite*> SpriteTimes;  // day, dusk and night
    std::vector<DataMapTask> Tasks;
    std::vector<DataGoods> Goods;
    std::vector<DataMapNPC> NPCs;
    std::vector<DataMapEnemy> Enemys;
    SaveEntityList Entitys;  // template monsters, found by SID
    std::vector<DataStore> Stores;
    std::vector<DataMapEvent> Events;
    std::vector<DataMapItem> Items;       // the nodes
    std::vector<DataMapItem> ItemEvents;  // the stages

    BOOST_DESCRIBE_CLASS(DataMap, (DataBase),
                         (SpriteTimes, Tasks, Goods, NPCs, Enemys, Entitys, Stores, Events, Items, ItemEvents), (), ())

private:
    const DataMapItem* FirstItem() const;
    template <class Test>
    const DataMapItem* NodeWithStage(Test test) const;
};
