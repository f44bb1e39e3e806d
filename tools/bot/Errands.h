// The chores between battles. Each starts on the node screen, works through one form, and ends on the node screen.
#pragma once

#include "bot/Hands.h"
#include "data/Fwd.h"
#include "data/records/DataItem.h"

namespace bot {

class Errands {
public:
    explicit Errands(Hands& hands) : hands(hands) {}

    // These three take a stage of the node that the player stands on.
    void Start(const DataMapItem& stage);
    void Heal(const DataMapItem& cureCentre);
    // Tops up cures and gourds, if the store has what is short.
    void Shop(const DataMapItem& store);

    // Brings a better monster from the box, and keeps the best supplies in the quick slots.
    void Tidy();
    void PutFirst(const SaveEntityPtr& leader);
    // Gives a partner one item of this kind. False if the bag has none.
    bool Give(DataItemUseType kind, const SaveEntityPtr& partner);

private:
    void FetchFromBox();
    void Equip(DataItemUseType kind, int slot);
    void SelectInBag(const DataItem& item);

    Hands& hands;
};

}  // namespace bot
