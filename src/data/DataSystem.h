// The configuration tables, one for each kind of record, and the queries over them. Tables list their records in the
// byte order of the file names, which team codes depend on. A Get... throws for an identifier that it does not know.
#pragma once

#include <string>
#include <vector>

#include "data/Enums.h"
#include "data/Fwd.h"
#include "data/Table.h"
#include "data/records/DataEntity.h"
#include "data/records/DataItem.h"
#include "data/records/DataLevel.h"
#include "data/records/DataMap.h"
#include "data/records/DataPlot.h"
#include "data/records/DataSceret.h"
#include "data/records/DataSkill.h"
#include "data/records/DataSpawn.h"
#include "data/records/DataTalent.h"
#include "frame/Singleton.h"

template <class Record>
using RecordTable = Table<std::string, const Record*>;

class DataSystem : public Singleton<DataSystem> {
public:
    void Inited() override;
    // Rebuilds the tables from the asset folder, whose files are parsed the first time only. Needs no running game.
    static void Load();

    static const RecordTable<DataEntity>& DictEntity();
    static const RecordTable<DataSkill>& DictSkill();
    static const RecordTable<DataSpawn>& DictSpawn();
    static const RecordTable<DataCacheSkill>& DictSkillCache();
    static const RecordTable<DataCacheSpawn>& DictSpawnCache();
    static const RecordTable<DataItem>& DictItem();
    static const RecordTable<DataLevel>& DictLevel();
    static const RecordTable<DataTalent>& DictTalent();
    static const RecordTable<DataMap>& DictMap();
    static const RecordTable<DataSceret>& DictSceret();
    static const RecordTable<DataPlot>& DictPlot();
    // One weight for each talent that can be rolled: for wild monsters, and for eggs.
    static const std::vector<int>& ListTalentWeight();
    static const std::vector<int>& ListTalentWeight2();

    static bool IsEntity(const std::string& id) { return DictEntity().Contains(id); }
    static bool IsSkill(const std::string& id) { return DictSkill().Contains(id); }
    static bool IsTalent(const std::string& id) { return DictTalent().Contains(id); }
    static const DataEntity* GetEntity(const std::string& id) { return DictEntity()[id]; }
    static const DataSkill* GetSkill(const std::string& id) { return DictSkill()[id]; }
    static const DataSpawn* GetSpawn(const std::string& id) { return DictSpawn()[id]; }
    static const DataItem* GetItem(const std::string& id) { return DictItem()[id]; }
    static const DataTalent* GetTalent(const std::string& id) { return DictTalent()[id]; }
    static const DataMap* GetMap(const std::string& id) { return DictMap()[id]; }
    static const DataSceret* GetSceret(const std::string& id) { return DictSceret()[id]; }
    static const DataPlot* GetPlot(const std::string& id) { return DictPlot()[id]; }
    // The level list of the player's section, or of the given one.
    static const DataLevel* GetLevel();
    static const DataLevel* GetLevel(GameSectionType type);

    // Typed copies live as long as the records; no record gives null.
    static const DataCacheSkill* GetSkillCache(const DataSkill* skill);
    static const DataCacheSkill* GetSkillCache(const std::string& id);
    static const DataCacheSpawn* GetSpawnCache(const DataSpawn* spawn);
    static const DataCacheSpawn* GetSpawnCache(const std::string& id);
    static DataCacheSkill CreateSkillCache(const DataSkill* skill);
    static DataCacheSpawn CreateSpawnCache(const DataSpawn* spawn);

    static std::vector<const DataEntity*> GetEntityValues() { return DictEntity().Values(); }
    // The form before a species ("" if it has none), and the first of its line.
    static std::string GetEntityEvolveParentID(const std::string& id);
    static std::string GetEntityFirstID(std::string id);
    // The species that a random egg can hold.
    static std::vector<std::string> GetEntityIDArray();

    // The skill that a species learns at exactly this level, or "".
    static std::string GetSkill(const std::string& id, int level);
    // Whether the monster has one to learn at its level.
    static bool GetSkill(const SaveEntity& save);
    // Those learnt above `oldLevel` and up to `newLevel`, each once.
    static std::vector<std::string> GetSkills(const std::string& id, int oldLevel, int newLevel);
    static std::string GetSkillLast(const std::string& id, int level);
    static std::vector<std::string> GetSkillAll(const std::string& id, int level);
    // Four drawn from the last 4 + `levelRange` that it has learnt.
    static std::vector<std::string> GetSkillEnemy(const std::string& id, int level, int levelRange);

    // Null if no talent has this display name.
    static const DataTalent* GetTalentOfName(const std::string& name);
    // Rolls one to four talents, rarest first. `typeWeight` 1 uses the better odds of eggs.
    static std::vector<std::string> GetTalent(int typeWeight);

    // Copies of `number` rows drawn by their Odds, with replacement.
    static SaveItemList GetGoods(const SaveItemList& Pool, int number, bool isCombine);
    // Merges copies of `adds` into `list`. Eggs never merge.
    static SaveItemList& CombineGoods(SaveItemList& list, const SaveItemList& adds);
};
