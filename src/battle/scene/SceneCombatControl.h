// Fills the other side of the field according to the kind of stage: a wild group, a trainer's team, the arena's
// second team or a realm's group. Afterwards it lets the computer's sides play each frame.
#pragma once

#include "battle/BattleTypes.h"
#include "battle/scene/SceneControlBase.h"

class AICombatPlayer;
class DataLevel;

class SceneCombatControl : public SceneControlBase {
public:
    void Inited() override;
    void VSUpdate() override;

    bool IsOverNPC() const;
    // The opposing trainer's team; empty without one.
    SaveEntityList Entity() const;

    Ref<AICombatPlayer> AI;  // empty in wild and realm battles

private:
    void InitCombat();
    void InitCombat(int multiple, float multipleLevel, int talentStart);
    void InitCombatNPC();
    void InitCombatPvp();
    void InitCombatSceret();
    void InitOpponent(SaveEntityList team);
    // A free cell near the opponent's send-out point.
    static Vec2 GetRandom();
    static void OrderWildEntityEncounter(bool hasStar, bool hasBoss);

    const DataLevel* Level = nullptr;
};
