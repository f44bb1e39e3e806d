// Forward declarations of the saved records. Monsters, item stacks, eggs and slots have identity: they are shared
// through these pointers and are never copied implicitly.
#pragma once

#include <memory>
#include <vector>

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
