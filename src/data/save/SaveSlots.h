// The places where the player's belongings sit: a slot of the party or the storage box, and a quick slot of the bag.
// A new game makes them all; afterwards only their contents move.
#pragma once

#include <boost/describe.hpp>
#include <string>

#include "data/Fwd.h"

class SaveEntityBoxItem {
public:
    static constexpr int PartyPage = -1;

    bool IsNull() const;
    bool IsBag() const { return Page < 0; }

    int Page = 0;
    int Index = 0;
    SaveEntityPtr Save;
};
BOOST_DESCRIBE_STRUCT(SaveEntityBoxItem, (), (Page, Index, Save))

// It keeps its ID when the item runs out, and so fills again when the item is found again.
class SaveBagItem {
public:
    bool IsHave() const;
    // Over all stacks.
    int Number() const;
    // The first stack of the item, or null.
    SaveItemPtr Save() const;
    const DataItem& Data() const;

    int Index = 0;
    std::string ID;
};
BOOST_DESCRIBE_STRUCT(SaveBagItem, (), (Index, ID))
