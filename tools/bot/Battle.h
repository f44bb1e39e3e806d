// Plays one battle at normal speed, from its first frame until the result page has been left. Between pauses of a
// human length it replaces a fainted partner, throws cures and gourds, and orders the skill that would hurt most.
#pragma once

#include "bot/Hands.h"
#include "data/Fwd.h"
#include "data/records/DataItem.h"
#include "ui/battle/MenuOptionType.h"

class EntityBase;

namespace bot {

class Battle {
public:
    struct Outcome {
        bool isWon = false;
        float gameSeconds = 0;
    };

    static bool IsOn();

    explicit Battle(Hands& hands) : hands(hands) {}
    Outcome Play();

private:
    void Act();
    void SendPartner();
    bool TryCure(SaveEntity& own);
    // True while a catch is being prepared, so that no order knocks the monster out.
    bool TryCatch(SaveEntity& own);
    void OrderSkill(const EntityBase& own, SaveEntity& foe);
    bool TryItem(DataItemUseType kind);
    bool Choose(MenuOptionType page, const std::string& button);

    Hands& hands;
    float nextItemTime = 0;  // by when the last item will have done its work
    int gourdsThrown = 0;
};

}  // namespace bot
