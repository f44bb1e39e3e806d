/*
 * Plays the game through on paper and reports what no player can reach or get. CheckProgress
 * builds an Explorer from the first map of the level list, and its constructor sweeps over the
 * maps, the built-in rewards and the species until its four sets stop growing. Places open tasks,
 * tasks open gates and stages, and items open priced rows, realms and evolutions, so a find in one
 * sweep can unlock more in the next. Afterwards the nodes, stages, tasks, species and items in the
 * data are compared with those sets.
 */
#include "content-check/Rules.h"
#include "data/config/GlobalSystem.h"
#include "data/monster/SaveEntity.h"
#include "data/records/Lookup.h"
#include "data/save/SaveItem.h"

namespace {

// A player who wins every battle and tries everything again and again, until nothing new comes of it. Starters and
// eggs that may hold anything are no source of a species: one is a single choice, the other sheer luck.
// Broken references are passed over, as the other rules report them.
class Explorer {
public:
    explicit Explorer(const DataMap& first) {
        // The start node is put in directly, without the gate test in Enter. A map without nodes
        // makes at throw.
        places.insert(&first.Items.at(0));
        // The sets only grow and draw on finite data, so the loop ends. Whatever is refused in one
        // sweep is tried again in the next, so the order of the steps affects the number of sweeps
        // and not the result.
        for (size_t before = 0; before != Known();) {
            before = Known();
            for (const auto& [id, map] : DataSystem::DictMap()) Explore(*map);
            Take(BuiltInRows());
            Raise();
        }
    }

    // Holds addresses of the loaded records, which CheckProgress compares with its own, so the
    // records must stay where they are.
    std::set<const DataMapItem*> places;  // nodes and stages
    std::set<const DataMapTask*> tasks;
    std::set<std::string> items, species;

private:
    // As nothing is ever removed, an unchanged sum means that none of the four sets has changed.
    size_t Known() const { return places.size() + tasks.size() + items.size() + species.size(); }

    void Explore(const DataMap& map) {
        for (const DataMapItem& node : map.Items) {
            if (!places.contains(&node)) continue;
            for (const std::string& id : node.Nodes) Enter(map, Lookup::Find(map.Items, id));
            for (const std::string& id : node.Values) Play(map, Lookup::Find(map.ItemEvents, id));
            for (const DataMapEvent& event : map.Events) {
                // A public event is tied to no stage, so one reached node on the map is enough for
                // it.
                if (event.IsPublic) Answer(map, &event);
            }
        }
        for (const DataMapTask& task : map.Tasks) {
            // Tasks are done in order. If the second of three has a target not yet reached, the
            // third does not count either, even if its own target is reached.
            if (!places.contains(Lookup::Find(task.IsGo() ? map.Items : map.ItemEvents, task.Value))) break;
            tasks.insert(&task);
        }
    }

    void Enter(const DataMap& map, const DataMapItem* node) {
        if (!node) return;
        for (const std::string& id : node->Values) {
            const DataMapItem* stage = Lookup::Find(map.ItemEvents, id);
            // One gate with an open task keeps the whole node shut. An unknown task is never in
            // the set, so its gate stays shut too.
            if (stage && stage->IsIF() && !tasks.contains(Lookup::Find(map.Tasks, stage->ValueIF()))) return;
        }
        places.insert(node);
    }

    void Play(const DataMap& map, const DataMapItem* stage) {
        if (!stage || !HasBeenOffered(map, *stage)) return;
        places.insert(stage);
        if (stage->IsMap()) Travel(*stage);
        if (stage->IsTree()) Take(Lookup::Find(map.Goods, stage->ValueTree()));
        for (const std::string& id : stage->Values) {
            if (stage->IsEnemy()) Hunt(map, Lookup::Find(map.Enemys, id));
            if (stage->Type == LevelType::Store) Take(Lookup::Find(map.Stores, id));
            if (stage->Type == LevelType::Event) Answer(map, Lookup::Find(map.Events, id));
            if (stage->IsSceret()) Delve(DataSystem::DictSceret().ValueOr(id, nullptr));
            const DataMapNPC* trainer = stage->IsNPC() ? Lookup::Find(map.NPCs, id) : nullptr;
            // A wild battle yields loot in any case, a trainer only with IsGoods.
            if (stage->IsEnemy() || (trainer && trainer->IsGoods)) Take(map.GetGoods(stage));
        }
    }

    // A stage that is tied to a task appears when that task's turn comes, or else when all are done.
    bool HasBeenOffered(const DataMap& map, const DataMapItem& stage) const {
        if (!stage.IsTaskShow) return true;
        for (const DataMapTask& task : map.Tasks) {
            // Tested before the task is asked to be done, since the task needs this stage first.
            // With tasks 1, 2 and 3, the stage of task 2 appears once 1 is done.
            if (task.Value == stage.ID) return true;
            if (!tasks.contains(&task)) return false;
        }
        return true;
    }

    void Travel(const DataMapItem& passage) {
        const DataMap* target = DataSystem::DictMap().ValueOr(passage.ValueMapID(), nullptr);
        // Enter gets the target map, as the node's gates and their tasks belong to that one.
        if (target) Enter(*target, Lookup::Find(target->Items, passage.ValueMapNodeID()));
    }

    void Hunt(const DataMap& map, const DataMapEnemy* group) {
        if (group) Receive(map, group->Entitys(), group->IsCustom);
    }

    void Receive(const DataMap& map, const std::vector<std::string>& members, bool areTemplates) {
        for (const std::string& id : members) {
            const SaveEntityPtr monster = areTemplates ? Lookup::FindTemplate(map.Entitys, id) : nullptr;
            // A template counts as the species it is made from. Otherwise the id itself is taken,
            // and one that is no species does no harm, as CheckObtained asks for known ids alone.
            species.insert(monster ? monster->ID : id);
        }
    }

    void Answer(const DataMap& map, const DataMapEvent* event) {
        if (!event) return;
        // All answers are tried, although a player picks one at a time, because the event can come
        // again.
        for (const DataMapEventItem& answer : event->Choose) {
            if (answer.IsItem() && !answer.Values.empty()) items.insert(answer.ValueItem());
            if (answer.IsEntity()) Receive(map, answer.Values, true);
            for (const std::string& id : answer.Values) {
                const DataMapItem* battle = answer.IsCombat() ? Lookup::Find(map.ItemEvents, id) : nullptr;
                if (battle && battle->IsCombat()) Play(map, battle);
            }
        }
    }

    void Delve(const DataSceret* realm) {
        // The realm asks for its LevelMoney item, so it stays closed until that has been found.
        if (!realm || !items.contains(realm->LevelMoney)) return;
        Take(Lookup::First(realm->Stores));
        for (const DataGoods& table : realm->Goods) {
            // A loot table counts only if one of the realm's items refers to it.
            if (std::ranges::count(realm->Items, table.ID, &DataSceretItem::Good) > 0) Take(&table);
        }
    }

    template <class GoodsList>
    void Take(const GoodsList* list) {
        // Lets callers pass on the result of a lookup as it is: null gives nothing.
        if (list) Take(list->Items);
    }

    void Take(const SaveItemList& rows) {
        for (const SaveItemPtr& row : rows) {
            // A row with a price waits until the item to pay with is known. How many are needed
            // plays no part.
            if (row->IsMoney && !items.contains(row->MoneyID)) continue;
            items.insert(row->ID);
            for (const std::string& id : engine::SplitWords(row->Entitys)) species.insert(id);
        }
    }

    // Evolving leads to the later forms, and breeding back to the first.
    void Raise() {
        for (const auto& [id, record] : DataSystem::DictEntity()) {
            if (!species.contains(id)) continue;
            species.insert(DataSystem::GetEntityFirstID(id));
            for (const DataEntityEvolve& row : record->EvolveList) {
                // Evolution by item needs that item, and any other kind is taken to happen in
                // time. Later forms missed in this pass are found in the next sweep.
                if (row.Type != DataEntityEvolveType::Item || items.contains(row.Value)) species.insert(row.Entity);
            }
        }
    }
};

void CheckObtained(const Report& report, std::string_view kind, const std::vector<std::string>& all,
                   const std::set<std::string>& obtained) {
    for (const std::string& id : all) report.At(kind, id).Require(obtained.contains(id), "cannot be obtained");
}

}  // namespace

void CheckProgress(const Report& report) {
    const Explorer explorer(*DataSystem::GetMap(DataSystem::GetLevel(GameSectionType::Land)->Levels.at(0).MapID));
    std::set<LevelType> kinds;
    report.Each("map", DataSystem::DictMap(), [&](const Report& at, const DataMap& map) {
        for (const DataMapItem* item : map.ItemAll()) {
            // Found by address, so ItemAll must point to the same records that the Explorer walked
            // through.
            const bool isReached = explorer.places.contains(item);
            at.At(item->IsGo() ? "node" : "stage", item->ID)
                .Require(isReached, item->IsIF() ? "is a gate that never opens" : "cannot be reached");
            // Noted even for a stage that cannot be reached, as CheckAllUsed is given the kinds
            // that occur in the maps.
            kinds.insert(item->Type);
        }
        for (const DataMapTask& task : map.Tasks)
            at.At("task", task.ID).Require(explorer.tasks.contains(&task), "cannot be done");
    });
    CheckAllUsed(report, "stage", kinds);
    CheckObtained(report, "species", DataSystem::DictEntity().Keys(), explorer.species);
    CheckObtained(report, "item", DataSystem::DictItem().Keys(), explorer.items);
}
