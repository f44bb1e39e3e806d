/*
 * Resolves a realm's identifiers against its own tables. A miss falls back to the first entry, and
 * Required turns the null left by an empty table into an exception. The current floor's option
 * comes from GlobalCache, and its encounter group leads to the monster to meet.
 */
#include "data/records/DataSceret.h"

#include "data/GlobalCache.h"
#include "data/monster/SaveEntity.h"
#include "data/records/Lookup.h"

namespace {

template <class Pointer>
Pointer Required(Pointer entry, const std::string& id) {
    if (!entry) throw std::out_of_range("the realm has nothing to stand in for \"" + id + "\"");
    return entry;
}

}  // namespace

const DataMapEnemy* DataSceret::GetEnemy(const std::string& id) const {
    return Required(Lookup::OrTip(Enemys, id, "Enemys"), id);
}

const DataSceretItem* DataSceret::GetItem(const std::string& id) const {
    return Required(Lookup::OrTip(Items, id, "Items "), id);
}

const DataStore* DataSceret::GetStore(const std::string& id) const {
    return Required(Lookup::OrTip(Stores, id, "Stores"), id);
}

const DataGoods* DataSceret::GetGoods(const std::string& id, const std::string& tag) const {
    // ID and Tag must both match; after a miss the first table stands in, whatever its ID and Tag
    // are.
    for (const DataGoods& table : Goods) {
        if (table.ID == id && table.Tag == tag) return &table;
    }
    Lookup::ShowMissing("Goods", id + " Tag=" + tag);
    return Required(Lookup::First(Goods), id);
}

SaveEntityPtr DataSceret::GetEntity(const std::string& sid) const {
    return Required(Lookup::CopyTemplate(Entitys, sid), sid);
}

SaveEntityPtr DataSceret::GetEntity(const SaveEntityPtr& save) const {
    // Null in gives null out, unlike the lookup by sid, which throws.
    return save ? save->Copy() : nullptr;
}

const DataSceretItem* DataSceret::Now() const {
    return &GlobalCache::DataSceret.Option();
}

SaveEntityPtr DataSceret::EntityDataRandom() const {
    return NowEnemy()->NewEntity(Entitys, "秘境节点中=" + Now()->ID);
}
