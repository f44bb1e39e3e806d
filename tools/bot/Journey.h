// Plays the adventure from a new game, as a sensible player would: it follows the task line, rests and shops when it
// needs to, and trains in the wild when an opponent is clearly stronger or has just won.
// Every decision is made afresh on the node screen, since each battle ends with a newly read save record.
#pragma once

#include <map>

#include "bot/Atlas.h"
#include "bot/Errands.h"

namespace bot {

class Journey {
public:
    Journey(playtest::Driver& driver, Diary& diary) : diary(diary), hands(driver, diary), errands(hands) {}

    void Begin(int starter);
    // Plays until the story's ending, or until the task line names the boss `stopAt`.
    void Play(const std::string& stopAt);

private:
    // Plays whatever is going on until the node screen is free.
    void Settle();
    void Fight();
    void AnswerChallenge();
    bool Accepts(const DataMapItem& trainer) const;

    void TakeTurn();
    void UseThisNode();
    void Rest();
    bool NeedsTraining(const DataMapItem& trainer) const;
    void Train();
    void Challenge(const DataMapItem& trainer);
    // One step towards the stage, or its start.
    void Approach(const DataMapItem& stage);
    // None if it stands there already.
    void StepTowards(const DataMapItem& node);

    Diary& diary;
    Hands hands;
    Errands errands;
    const DataMapItem* opponent = nullptr;   // the trainer whom the party has rested for
    const DataMapItem* hunted = nullptr;     // the wild stage where it is training
    int trainingLeft = 0;                    // battles to fight before the next try
    std::map<std::string, int> lostAtLevel;  // by trainer
};

}  // namespace bot
