// Forward declarations of the records. Configuration records go by plain pointer, as they live for the process.
// Monsters, item stacks, eggs and slots have identity: they are shared, and never copied implicitly.
#pragma once

#include <memory>
#include <vector>

class DataCacheSkill;
class DataCacheSpawn;
class DataEntity;
class DataItem;
class DataLevel;
class DataMap;
class DataPlot;
class DataSceret;
class DataSkill;
class DataSpawn;
class DataTalent;
struct DataGoods;
struct DataMapEnemy;
struct DataMapEvent;
struct DataMapItem;
struct DataMapNPC;
struct DataMapTask;
struct DataSceretItem;
struct DataStore;

class GlobalCacheData;
class SaveBagItem;
class SaveEgg;
class SaveEggHouse;
class SaveEntity;
class SaveEntityBoxItem;
class SaveItem;
class SavePhoneVip;

using SaveBagItemPtr = std::shared_ptr<SaveBagItem>;
using SaveEggPtr = std::shared_ptr<SaveEgg>;
using SaveEggHousePtr = std::shared_ptr<SaveEggHouse>;
using SaveEntityPtr = std::shared_ptr<SaveEntity>;
using SaveEntityBoxItemPtr = std::shared_ptr<SaveEntityBoxItem>;
using SaveItemPtr = std::shared_ptr<SaveItem>;
using SavePhoneVipPtr = std::shared_ptr<SavePhoneVip>;

using SaveEntityList = std::vector<SaveEntityPtr>;
using SaveItemList = std::vector<SaveItemPtr>;
