/*
 * Loads the records into file-local tables and serves lookups from them. Load fills the plain
 * tables first, then derives the skill and spawn caches and, last, the talent weights. The tables
 * hold only pointers: the records live with the file reader and the typed copies in a static map
 * inside AddCache. A cache that is asked for before it exists is built on demand by the same
 * function that Load uses.
 */
#include "data/DataSystem.h"

#include "data/GlobalCache.h"
#include "data/config/GlobalSystem.h"
#include "data/records/RecordFiles.h"
#include "frame/helpers/LC.h"

namespace {

// The getters hand out references to these members. Load refills the same objects, so such a
// reference stays valid but shows the new contents.
struct Tables {
    RecordTable<DataEntity> DictEntity;
    RecordTable<DataSkill> DictSkill;
    RecordTable<DataSpawn> DictSpawn;
    RecordTable<DataCacheSkill> DictSkillCache;
    RecordTable<DataCacheSpawn> DictSpawnCache;
    RecordTable<DataItem> DictItem;
    RecordTable<DataLevel> DictLevel;
    RecordTable<DataTalent> DictTalent;
    RecordTable<DataMap> DictMap;
    RecordTable<DataSceret> DictSceret;
    RecordTable<DataPlot> DictPlot;
    std::vector<int> ListTalentWeight, ListTalentWeight2;
} tables;

// Empties the table first, so that Load can be repeated. The table keeps the address of each
// record, so the reader's records must outlive it and stay where they are. A repeated ID is
// reported with the ID in the message.
template <class Record>
void InitData(RecordTable<Record>& table, DataType type) {
    table = {};
    for (const Record& record : ReadRecordFiles<Record>(type)) {
        if (!table.Add(record.ID, &record)) LC::Error("有重复精灵文件=" + record.ID);
    }
}

// Bullets and spawns point at their typed copy, so a rebuild refills it in place rather than making another.
template <class Cache, class Record>
const Cache* AddCache(RecordTable<Cache>& table, const Record* record, Cache (*create)(const Record*)) {
    // Being static in a template, there is one map for each pair of cache and record types. An
    // unordered_map does not move its elements when it grows, so the pointers handed out stay
    // good.
    static std::unordered_map<const Record*, Cache> caches;
    const Cache* cache = &(caches[record] = create(record));
    table.Add(record->ID, cache);
    return cache;
}

void InitSkillCache() {
    // Emptying the table is what forces the rebuild: GetSkillCache would otherwise find the old
    // entry and return it.
    tables.DictSkillCache = {};
    for (const auto& [id, skill] : tables.DictSkill) DataSystem::GetSkillCache(skill);
}

void InitSpawnCache() {
    tables.DictSpawnCache = {};
    for (const auto& [id, spawn] : tables.DictSpawn) DataSystem::GetSpawnCache(spawn);
}

// A talent of an unknown tier keeps its place in the list, but is never drawn.
std::vector<int> TalentWeights(const Table<int, int>& weightByTier) {
    std::vector<int> weights;
    for (const auto& [id, talent] : tables.DictTalent) {
        // The filter and the order must match the candidate list in GetTalent, since an index
        // drawn from these weights picks from that list. With talents A, B and C, of which B is
        // unique, there are two weights, and index 1 means C.
        if (talent->IsUnique()) continue;
        if (!weightByTier.Contains(talent->Level())) LC::Error("天赋等级没有对应的权重=" + id);
        weights.push_back(weightByTier.ValueOr(talent->Level(), 0));
    }
    return weights;
}

}  // namespace

void DataSystem::Inited() {
    Singleton::Inited();
    Load();
}

void DataSystem::Load() {
    InitData(tables.DictEntity, DataType::Entity);
    InitData(tables.DictSkill, DataType::Skill);
    InitData(tables.DictSpawn, DataType::Spawn);
    // The caches are built by walking the skill and spawn tables, so those must be filled by now.
    InitSkillCache();
    InitSpawnCache();
    InitData(tables.DictItem, DataType::Item);
    InitData(tables.DictLevel, DataType::Level);
    InitData(tables.DictTalent, DataType::Talent);
    InitData(tables.DictMap, DataType::Map);
    InitData(tables.DictSceret, DataType::Sceret);
    InitData(tables.DictPlot, DataType::Plot);
    // Needs the talent table loaded above.
    tables.ListTalentWeight = TalentWeights(GlobalSystem::Data().Entity_Talent_Level_Weight);
    tables.ListTalentWeight2 = TalentWeights(GlobalSystem::Data().Entity_Talent_Level_Weight2);
}

const RecordTable<DataEntity>& DataSystem::DictEntity() {
    return tables.DictEntity;
}

const RecordTable<DataSkill>& DataSystem::DictSkill() {
    return tables.DictSkill;
}

const RecordTable<DataSpawn>& DataSystem::DictSpawn() {
    return tables.DictSpawn;
}

const RecordTable<DataCacheSkill>& DataSystem::DictSkillCache() {
    return tables.DictSkillCache;
}

const RecordTable<DataCacheSpawn>& DataSystem::DictSpawnCache() {
    return tables.DictSpawnCache;
}

const RecordTable<DataItem>& DataSystem::DictItem() {
    return tables.DictItem;
}

const RecordTable<DataLevel>& DataSystem::DictLevel() {
    return tables.DictLevel;
}

const RecordTable<DataTalent>& DataSystem::DictTalent() {
    return tables.DictTalent;
}

const RecordTable<DataMap>& DataSystem::DictMap() {
    return tables.DictMap;
}

const RecordTable<DataSceret>& DataSystem::DictSceret() {
    return tables.DictSceret;
}

const RecordTable<DataPlot>& DataSystem::DictPlot() {
    return tables.DictPlot;
}

const std::vector<int>& DataSystem::ListTalentWeight() {
    return tables.ListTalentWeight;
}

const std::vector<int>& DataSystem::ListTalentWeight2() {
    return tables.ListTalentWeight2;
}

const DataLevel* DataSystem::GetLevel() {
    return GetLevel(GlobalCache::Section());
}

const DataLevel* DataSystem::GetLevel(GameSectionType type) {
    // Two lookups: the settings give the record ID for the section, and the table gives the record
    // for that ID.
    return DictLevel()[GlobalSystem::Data().Dict_Game_Level[type]];
}

// Looks up by ID rather than by address, and builds the copy on the first request. It then stays
// in the table until the next Load.
const DataCacheSkill* DataSystem::GetSkillCache(const DataSkill* skill) {
    if (!skill) return nullptr;
    const auto* known = DictSkillCache().Find(skill->ID);
    return known ? *known : AddCache(tables.DictSkillCache, skill, CreateSkillCache);
}

const DataCacheSkill* DataSystem::GetSkillCache(const std::string& id) {
    const auto* known = DictSkillCache().Find(id);
    // An unknown ID makes GetSkill throw, so no cache is made for it.
    return known ? *known : GetSkillCache(GetSkill(id));
}

// Returns a separate value that is not in the table; AddCache is what stores and registers one.
DataCacheSkill DataSystem::CreateSkillCache(const DataSkill* skill) {
    DataCacheSkill cache;
    cache.Refresh(skill);
    return cache;
}

// Works like GetSkillCache: null for null, otherwise the known copy or a new one.
const DataCacheSpawn* DataSystem::GetSpawnCache(const DataSpawn* spawn) {
    if (!spawn) return nullptr;
    const auto* known = DictSpawnCache().Find(spawn->ID);
    return known ? *known : AddCache(tables.DictSpawnCache, spawn, CreateSpawnCache);
}

const DataCacheSpawn* DataSystem::GetSpawnCache(const std::string& id) {
    const auto* known = DictSpawnCache().Find(id);
    return known ? *known : GetSpawnCache(GetSpawn(id));
}

DataCacheSpawn DataSystem::CreateSpawnCache(const DataSpawn* spawn) {
    DataCacheSpawn cache;
    cache.Refresh(spawn);
    return cache;
}
