// The operations through which screens and battles change the save record on the player's behalf. Paying and
// granting both ask for a save, and what happens in one frame reaches the file together.
#pragma once

#include <initializer_list>

#include "data/player/PlayerSide.h"
#include "data/save/GlobalCacheData.h"
#include "frame/Singleton.h"

class PlayerControl;

// How many individual values of a new monster are raised to their maximum.
enum class EntityCatchType { None, Lev1, Lev2, Lev3, Lev4, Lev5, Lev6 };

class PlayerSystem : public Singleton<PlayerSystem> {
public:
    void Init() override;
    void InitComplete() override;
    static void CreatePlayer();
    static void LoadCache();

    // The player's control in the battle scene, empty elsewhere. These are templates only so that the caller, who
    // includes PlayerControl.h, gets the battle's own types: `PlayerSystem::Local()->Entity()`.
    template <class Control = PlayerControl>
    static Ref<Control> Local() {
        return local.As<Control>();
    }
    template <class Control = PlayerControl>
    static auto LocalAI() {
        return Local<Control>()->AI;
    }
    static bool IsLocal() { return local && local->IsComplete(); }

    // Prepares a newly obtained monster and stores it in the party, else in the box.
    static AddEntityType AddEntity(const SaveEntityPtr& save, EntityCatchType catchType,
                                   const std::vector<std::string>& talents = {});
    // Shares a defeated level's experience among the living monsters off the field.
    static void AddShareExp(int level, const SaveEntityPtr& atter);
    static void AddExp(int level, const SaveEntityPtr& atter) { AddShareExp(level, atter); }
    static bool GetEntityBook(int uid);
    static void OnUnLockBook(int uid);

    static bool GetDD(int value);
    // One call adds at most 9999; a negative amount pays.
    static void AddDD(int dd);

    // Opens the award dialogue, which shows the goods and grants them.
    static void OrderItem(const SaveItemList& goods);
    static void OrderItem(const SaveItemPtr& save) { OrderItem(SaveItemList{save}); }
    // The reward for releasing monsters.
    static void OrderItemExit(int number);
    // Items go to the bag and money to the balance, with nothing shown.
    static void Grant(const SaveItemList& goods);
    static void SavePlayer();

    static void AddItem(const SaveItemPtr& save);
    // By identifier it takes across stacks; given a stack, from the first equal one only.
    static void RemoveItem(const std::string& id, int number);
    static void RemoveItem(const SaveItemPtr& save, int number);
    static int GetItemNumber(const std::string& id);
    static bool GetItem(const std::string& id);

    // The second currency, the skill currency and the escape item are ordinary stacks.
    static int DD_Kill();
    static bool GetDD_Kill(int value) { return DD_Kill() >= value; }
    static void RemoveDD_Kill(int value);
    static int DD_Skill();
    static bool GetDD_Skill(int value) { return DD_Skill() >= value; }
    // A value of 0 or less awards instead.
    static void RemoveDD_Skill(int value);
    static int GetItemCombatExit();
    static void UseItemCombatExit();

    // A composite key of the progress lists.
    static std::string Com(std::initializer_list<std::string_view> parts);
    static void SetMapNodeTouched(const std::string& mapID, const std::string& nodeID);
    static bool GetMapNodeTouched(const std::string& mapID, const std::string& nodeID);
    static void RemoveMapNodeTouched(const std::string& mapID, const std::string& nodeID);
    static bool GetUnLockTask(const std::string& mapID, const std::string& taskID);
    static void SetUnLockTask(const std::string& mapID, const std::string& taskID);
    // The highest difficulty beaten, or -1.
    static int GetUnLockNPC(const std::string& mapID, const std::string& nodeID);
    static bool GetIsUnLockNPC(const std::string& mapID, const std::string& nodeID);
    static void SetUnLockNPC(const std::string& mapID, const std::string& nodeID);
    // The days left, today included, of a regrowth that takes `day` days; -1 when the tree is ready.
    static int GetUnLockTree(const std::string& mapID, const std::string& nodeID, const std::string& treeID, int day);
    static void SetUnLockTree(const std::string& mapID, const std::string& nodeID, const std::string& treeID);

    static bool GetActiveShow();
    static void SetActiveShow();
    // Daily values, and those that last until a new game.
    static int GetActiveKey(const std::string& key);
    static void SetActiveKey(const std::string& key, int value);
    static int GetActiveKeyNoClear(const std::string& key);
    static void SetActiveKeyNoClear(const std::string& key, int value);
    // Today's goods, drawn on first demand. The store changes this very list.
    static SaveItemList& ActiveStoreGood();

    // The player's monster has landed on the field; kept by the side controller.
    inline static bool IsGO = false;
    static constexpr std::string_view UnLockSplit = ":";

private:
    inline static Ref<PlayerSide> local;
};
