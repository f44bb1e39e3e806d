// The secret-realm run in progress: its floor, the floor's choices and the loot so far. It is never saved, and the
// loot is only a promise until the realm form pays it out.
#pragma once

#include <string>

#include "data/Fwd.h"
#include "engine/core/Event.h"

class GlobalCacheSceretData {
public:
    // The caller takes the fee.
    void NewGame(const std::string& id, int type);
    // Draws the current floor's choices. A faulty realm record is logged and leaves the floor without any.
    void InitLevel();
    void NextGame(bool hasAward);
    // Rolls the chosen option's loot, keeps it and shows it; `call` runs when the player has seen it.
    void OrderAward(engine::Action call);
    void AddGood(const SaveItemList& add, engine::Action call);
    // The loot to pay out. Without `isState` about half of it is lost first.
    SaveItemList GetGood(bool isState);
    // An enemy's level; `level` is an offset from the party's strongest.
    int GetLevel(int level) const;
    void OverGame() { IsStart = false; }
    void Recycle();

    // Throws when the floor has no choices.
    const DataSceretItem& Option() const;
    float ProgValue() const;
    bool IsGameOver() const;

    bool IsStart = false;
    std::string ID;
    int Level = 0;  // the floor, from 1
    int Type = 0;   // the difficulty, 0 to 2
    int LevelAdd = 0;
    SaveItemList Goods;
    std::vector<std::string> Records;
    const DataSceret* Data = nullptr;
    std::vector<const DataSceretItem*> Options;
    int OptionIndex = 0;
};
