// The two kinds of goods list that maps and realms carry: loot tables and stores.
// Their rows belong to the record, so everything here hands out copies.
#pragma once

#include <boost/describe.hpp>
#include <string>
#include <vector>

#include "data/Fwd.h"

struct DataGoods {
    // Keeps each row with the chance of its Odds in percent, and merges equal items.
    SaveItemList Get() const;

    std::string ID = "def";
    std::string Tag = "Tag";  // in a realm, the difficulty that the table is for
    SaveItemList Items;
};
BOOST_DESCRIBE_STRUCT(DataGoods, (), (ID, Tag, Items))

struct DataStore {
    SaveItemList GetItems() const;
    // Draws rows by their Odds, with replacement.
    SaveItemList GetItems(int number) const;

    std::string ID;
    std::string Name;
    bool IsCustomDD = false;
    SaveItemList Items;
};
BOOST_DESCRIBE_STRUCT(DataStore, (), (ID, Name, IsCustomDD, Items))

struct DataStoreItem {
    SaveItemPtr Get() const;

    std::string ID;
    int Number = 1;
    int Odd = 1;
};
