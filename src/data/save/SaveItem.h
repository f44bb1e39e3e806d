// Any quantity of something the player can own: a stack in the bag, money in a reward, a row of a loot table or a
// store, or a monster egg. Configuration rows are shared, so they are copied before they reach the player.
#pragma once

#include "data/Enums.h"
#include "data/Fwd.h"
#include "data/records/Columns.h"
#include "data/save/SaveDBase.h"
#include "frame/Prelude.h"

BOOST_DEFINE_ENUM_CLASS(SaveItemType, Item, Money)

class SaveItem : public SaveDBase, public std::enable_shared_from_this<SaveItem> {
public:
    // An amount of the main money; of the second currency; a stack; an egg.
    static SaveItemPtr New(int number);
    static SaveItemPtr New2(int number);
    static SaveItemPtr New(std::string id, int number);
    static SaveItemPtr New(std::string species, SaveItemEntityType kind, int vCount, int gold);
    // Every field but the SID.
    SaveItemPtr Copy() const;

    // These answer the same record, so that a row is one expression.
    SaveItemPtr SetOdds(int odds);
    SaveItemPtr SetMoney(std::string moneyID, int moneyNumber);

    const DataItem& Data() const;
    // The currency that the row is priced in.
    const DataItem& GetMoney() const;
    int Gold() const;
    std::string Info() const;
    DataItemUseType TypeItemPage() const;

    SaveItemEntityType TypeEntity() const { return static_cast<SaveItemEntityType>(ValType); }
    // A random egg draws anew at each call.
    std::string IDEntity() const;
    const ::DataEntity& DataEntity() const;
    const Sprite* IconEntity() const;
    // The monster that this egg hatches into.
    SaveEntityPtr GetSaveEntity() const;

    // Whether the two stack together in the bag.
    bool Equal(const SaveItem& item) const;
    // Whether the two are the same lottery prize.
    bool EqualActive(const SaveItem& item) const;

    SaveItemType Type = SaveItemType::Item;
    std::string ID;
    bool IsMoney = false;  // priced in MoneyNumber of the item MoneyID
    std::string MoneyID;
    int MoneyNumber = 0;
    int Number = 0;
    int Odds = 0;
    bool IsEntity = false;  // an egg, which the remaining fields describe
    std::string Entitys;    // species, separated by spaces
    int ValType = 0;        // a SaveItemEntityType
    int VCount = 0;         // individual values that hatch at their maximum
    int Value = 0;          // its price; 0 means that of the item record
};
BOOST_DESCRIBE_STRUCT(SaveItem, (SaveDBase),
                      (Type, ID, IsMoney, MoneyID, MoneyNumber, Number, Odds, IsEntity, Entitys, ValType, VCount,
                       Value))
