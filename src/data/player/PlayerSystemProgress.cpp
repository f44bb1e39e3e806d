/*
 * Remembers what the player has done in the world: nodes touched, tasks unlocked, opponents
 * beaten, trees harvested and keyed counters. Each fact is an entry in a list of the save record,
 * found by a text key that Com builds from its identifiers. A getter and its setter must therefore
 * pass the same parts in the same order. A missing entry is a normal answer, reported as false, 0
 * or -1. Counters and the store's goods ask for a save when they change, while the other setters
 * here only alter the record in memory.
 */
#include "data/DataSystem.h"
#include "data/GlobalCache.h"
#include "data/config/GlobalSystem.h"
#include "data/player/PlayerSystem.h"
#include "frame/helpers/Lists.h"

namespace {

// `field` names the member that holds the key, so one search serves every record type. The pointer
// leads into the vector and is good only until that vector grows or shrinks; null means there is
// no such record.
template <class Record>
Record* Find(std::vector<Record>& records, std::string Record::*field, const std::string& key) {
    const auto found = std::ranges::find(records, key, field);
    return found == records.end() ? nullptr : &*found;
}

// A key never set and a key set to 0 read the same.
int GetActive(std::vector<SaveActive>& values, const std::string& key) {
    const SaveActive* record = Find(values, &SaveActive::Key, key);
    return record ? record->Value : 0;
}

// An existing record is overwritten in place, which keeps a single entry per key.
void SetActive(std::vector<SaveActive>& values, const std::string& key, int value) {
    if (SaveActive* record = Find(values, &SaveActive::Key, key)) {
        record->Value = value;
    } else {
        values.push_back(SaveActive::New(key, value));
    }
    GlobalCache::Save();
}

}  // namespace

// The parts "a", "b" and "c" become "a:b:c". These texts are stored in the save, so another
// separator or order would no longer match existing entries.
std::string PlayerSystem::Com(std::initializer_list<std::string_view> parts) {
    return fmt::to_string(fmt::join(parts, UnLockSplit));
}

void PlayerSystem::SetMapNodeTouched(const std::string& mapID, const std::string& nodeID) {
    // Incomplete identifiers are ignored here, and the getter answers false for them.
    if (!mapID.empty() && !nodeID.empty()) AddOnce(GlobalCache::Data().MapTouchedNodes, Com({mapID, nodeID}));
}

bool PlayerSystem::GetMapNodeTouched(const std::string& mapID, const std::string& nodeID) {
    if (mapID.empty() || nodeID.empty()) return false;
    // The current node counts as touched without being listed, so RemoveMapNodeTouched does not
    // change the answer for it.
    if (mapID == GlobalCache::Level() && nodeID == GlobalCache::LevelNode()) return true;
    return Contains(GlobalCache::Data().MapTouchedNodes, Com({mapID, nodeID}));
}

void PlayerSystem::RemoveMapNodeTouched(const std::string& mapID, const std::string& nodeID) {
    std::erase(GlobalCache::Data().MapTouchedNodes, Com({mapID, nodeID}));
}

bool PlayerSystem::GetUnLockTask(const std::string& mapID, const std::string& taskID) {
    return Contains(GlobalCache::Data().UnLockNodes, Com({mapID, taskID}));
}

void PlayerSystem::SetUnLockTask(const std::string& mapID, const std::string& taskID) {
    AddOnce(GlobalCache::Data().UnLockNodes, Com({mapID, taskID}));
}

// The cap applies only to the answer and leaves the record alone: a stored 5 with a maximum of 3
// reads as 3.
int PlayerSystem::GetUnLockNPC(const std::string& mapID, const std::string& nodeID) {
    const SaveItemNPC* record = Find(GlobalCache::Data().UnLockClearNPC, &SaveItemNPC::ID, Com({mapID, nodeID}));
    return record ? std::min(record->Level, GlobalSystem::Data().UI_NPC_Level_Max) : -1;
}

bool PlayerSystem::GetIsUnLockNPC(const std::string& mapID, const std::string& nodeID) {
    return GetUnLockNPC(mapID, nodeID) != -1;
}

void PlayerSystem::SetUnLockNPC(const std::string& mapID, const std::string& nodeID) {
    std::vector<SaveItemNPC>& beaten = GlobalCache::Data().UnLockClearNPC;
    const std::string key = Com({mapID, nodeID});
    SaveItemNPC* record = Find(beaten, &SaveItemNPC::ID, key);
    if (!record) return beaten.push_back(SaveItemNPC::New(key, 0));
    // Winning again at a lower difficulty must not reduce the record: a stored 2 stays 2 when
    // LevelNPC is 1.
    record->Level = std::max(record->Level, GlobalCache::LevelNPC);
}

int PlayerSystem::GetUnLockTree(const std::string& mapID, const std::string& nodeID, const std::string& treeID,
                                int day) {
    const SaveItemTree* record = Find(GlobalCache::Data().UnLockTree, &SaveItemTree::ID, Com({mapID, nodeID, treeID}));
    if (!record) return -1;
    // For a tree harvested on day 10 that takes 3 days, this gives 4 on day 10 and 1 on day 13. On
    // day 14 it reaches 0, which is reported as -1, the same as a tree never harvested.
    const int daysLeft = record->Day + day - GlobalCache::Day() + 1;
    return daysLeft > 0 ? daysLeft : -1;
}

void PlayerSystem::SetUnLockTree(const std::string& mapID, const std::string& nodeID, const std::string& treeID) {
    std::vector<SaveItemTree>& harvested = GlobalCache::Data().UnLockTree;
    const std::string key = Com({mapID, nodeID, treeID});
    SaveItemTree* record = Find(harvested, &SaveItemTree::ID, key);
    if (!record) return harvested.push_back(SaveItemTree::New(key, GlobalCache::Day()));
    // A new harvest restarts the wait from today.
    record->Day = GlobalCache::Day();
}

bool PlayerSystem::GetActiveShow() {
    return GlobalCache::Data().ActiveShow > 0;
}

// Switches the flag off, so GetActiveShow answers false afterwards.
void PlayerSystem::SetActiveShow() {
    GlobalCache::Data().ActiveShow = 0;
}

int PlayerSystem::GetActiveKey(const std::string& key) {
    return GetActive(GlobalCache::Data().Active, key);
}

void PlayerSystem::SetActiveKey(const std::string& key, int value) {
    SetActive(GlobalCache::Data().Active, key, value);
}

int PlayerSystem::GetActiveKeyNoClear(const std::string& key) {
    return GetActive(GlobalCache::Data().ActiveNoClear, key);
}

void PlayerSystem::SetActiveKeyNoClear(const std::string& key, int value) {
    SetActive(GlobalCache::Data().ActiveNoClear, key, value);
}

// An empty list stands for goods not drawn yet, so emptying it brings a new draw on the next call.
// The draw is saved at once so that a restart finds the same goods. The result refers to the save
// record itself, and changes to it are changes to the save.
SaveItemList& PlayerSystem::ActiveStoreGood() {
    const GlobalConfigData& config = GlobalSystem::Data();
    SaveItemList& goods = GlobalCache::Data().ActiveStoreGoods;
    if (goods.empty()) {
        goods = DataSystem::GetGoods(config.Active_Store_Award, config.Active_Store_Count, true);
        SavePlayer();
    }
    return goods;
}
