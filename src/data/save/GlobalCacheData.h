// The save record: everything the player owns, has done and has set. GlobalCache::Data() is the current one.
// Its operations are spread over GlobalCacheData.cpp (life cycle, eggs), ...Items.cpp and ...Monsters.cpp.
#pragma once

#include <set>

#include "data/Enums.h"
#include "data/Fwd.h"
#include "data/save/SaveEgg.h"
#include "data/save/SaveItem.h"
#include "data/save/SaveProgress.h"
#include "data/save/SaveSlots.h"

// Where a monster was stored.
enum class AddEntityType { Bag, Box, None };

class GlobalCacheData {
public:
    using AddEntityType = ::AddEntityType;
    static constexpr int BookSize = 999;
    // The answers of AddItemEquip and SetItemEquip.
    static constexpr int EquipRefused = 0, EquipAlready = 1, EquipDone = 2;

    GlobalCacheData() = default;
    GlobalCacheData(GlobalCacheData&&) = default;
    GlobalCacheData& operator=(GlobalCacheData&&) = default;

    // Builds a new game, or readies a started one after loading.
    void Init();
    // With `isAutoCreate` a started game is left alone; without, it is wiped, keeping the settings.
    void NewGame(bool isAutoCreate);
    // Gives the chosen starter and the first supplies.
    void InitEntity(int index);
    void InitMap();
    // Resets the party's battle state; InitData heals it.
    void InitState();
    void InitData();
    // The daily reset, when the calendar's day of the month has changed. `isReset` also clears the lasting values.
    void InitDay(bool isReset = false);

    // The balance of the main money.
    int DD() const;
    void SetDD(int value);

    // Those who fight for the player: the party, or team A during an arena battle.
    SaveEntityList Entitys() const;
    // The party, in slot order.
    SaveEntityList EntitysSelf() const;
    AddEntityType AddEntity(const SaveEntityPtr& entity);
    bool AddBox(const SaveEntityPtr& entity);
    bool RemoveEntity(const SaveEntityPtr& entity);
    void OnEntityMoveUp(const SaveEntityPtr& entity) { MoveInParty(entity, -1); }
    void OnEntityMoveDown(const SaveEntityPtr& entity) { MoveInParty(entity, 1); }
    // Closes the gaps in the box; locked monsters stay where they are.
    void OrderEntityBox();
    void OnUnLockBook(int uid);
    bool GetEntityBook(int uid) const;
    void EnsureEntitySID();
    static void EnsurePlayerEntitySID(SaveEntity& save, std::set<std::string>* used);
    std::set<std::string> GetUsedPlayerEntitySIDs(const SaveEntity* ignore) const;

    void AddItem(const SaveItemPtr& save);
    int AddItemEquip(const SaveItemPtr& save);
    int SetItemEquip(const SaveItemPtr& save, int index);
    void SortItem();
    // Takes from the first equal stack only.
    void RemoveItem(const SaveItemPtr& save, int number);
    // Takes from as many stacks as it needs.
    void RemoveItem(const std::string& id, int number);
    // Merges equal stacks.
    void ClearItem();
    bool GetItem(const std::string& id) const;
    int GetItemNumber(const std::string& id) const;

    void EnsureEggData();
    // Makes the house when it is new.
    SaveEggHousePtr GetEggHouse(const std::string& id);
    std::vector<SaveEggPtr> GetEggs(const std::string& eggHouseID);
    void AddEgg(const SaveEggPtr& egg);
    void RemoveEgg(const SaveEggPtr& egg);

    // Makes the record when it is new.
    SavePhoneVipPtr GetPhoneVip(UIPhoneType type);
    bool IsPhoneVip(UIPhoneType type) const;

    std::vector<SavePhoneVipPtr> PhoneVips;
    bool IsAd = false;    // an advertisement has been asked for at least once
    bool IsInit = false;  // the starter has been given
    int InitSelect = -1;
    std::vector<std::string> UnLockSections;
    std::vector<std::string> UnLockNodes;  // finished map tasks
    std::vector<std::string> MapTouchedNodes;
    std::vector<SaveItemNPC> UnLockClearNPC;
    std::vector<SaveItemTree> UnLockTree;
    int Day = 1;
    int Time = 0;  // hour of the game day
    GameSectionType Section = GameSectionType::Land;
    std::string Level;  // the current map
    std::string LevelNodeUI;
    std::string LevelNodeUI2;  // the node before the last move
    std::string LevelNodeCombat;
    std::string LevelHome;
    std::string LevelNodeHome;
    LevelType LevelStageType = LevelType::Combat;
    int ActiveDay = 0;  // day of the month of the last daily reset
    int ActiveShow = 0;
    std::vector<SaveActive> Active;
    std::vector<SaveActive> ActiveNoClear;
    SaveItemList ActiveStoreGoods;
    bool IsEggPlot = false;
    std::vector<SaveEggPtr> Eggs;
    std::vector<SaveEggHousePtr> EggHouses;
    SaveItemList Items;
    std::vector<SaveBagItemPtr> ItemEquips;
    std::vector<SaveEntityBoxItemPtr> EntityBag;  // the party; its order is that of Index, not of this list
    std::vector<SaveEntityBoxItemPtr> EntityBox;
    std::vector<bool> Book = std::vector<bool>(BookSize);
    std::string _DD = "-1";  // the balance minus one
    bool Audio = true;       // music
    bool Audio2 = true;      // sounds
    bool IsText = true;      // damage numbers
    int Set_Speed = 0;
    int Set_FPS = 2;
    int Set_AttackPreview = 0;
    bool Pvp_CanUseItem = true;
    std::string Key;  // the redemption codes used, run together

private:
    void BuildNewGame();
    void BuildSlots();
    void MoveInParty(const SaveEntityPtr& entity, int step);
    // The party's slots, then the box's.
    std::vector<SaveEntityBoxItem*> OccupiedSlots() const;
    int Equip(const SaveItem& save, SaveBagItem* slot);
};
BOOST_DESCRIBE_STRUCT(GlobalCacheData, (),
                      (PhoneVips, IsAd, IsInit, InitSelect, UnLockSections, UnLockNodes, MapTouchedNodes,
                       UnLockClearNPC, UnLockTree, Day, Time, Section, Level, LevelNodeUI, LevelNodeUI2,
                       LevelNodeCombat, LevelHome, LevelNodeHome, LevelStageType, ActiveDay, ActiveShow, Active,
                       ActiveNoClear, ActiveStoreGoods, IsEggPlot, Eggs, EggHouses, Items, ItemEquips, EntityBag,
                       EntityBox, Book, _DD, Audio, Audio2, IsText, Set_Speed, Set_FPS, Set_AttackPreview,
                       Pvp_CanUseItem, Key))
