// What the battle asks of the screens. Unconnected, nothing is shown and nothing waits for the player, so a battle
// also runs to its outcome without them.
#pragma once

#include "battle/fighter/Fighter.h"
#include "frame/GameSystem.h"
#include "frame/Seam.h"

class BattleScreens : public Seam<BattleScreens> {
public:
    // A monster entered or left the field. Leaving also calls for an end-of-battle check.
    virtual void OrderAddEntity(const SaveEntityPtr&, EntityTeamType) {}
    virtual void OrderRemoveEntity(const SaveEntityPtr&, EntityTeamType) {}
    // The opponent has a team whose pips are to be shown.
    virtual void OnShowNPC() {}
    // By the index of the speed control; 0 pauses until the player resumes.
    virtual void SetGameSpeed(int) {}
    // Checks for the end of the battle.
    virtual void RefreshGameState() {}
    // Refills the player's menus.
    virtual void InitPlayer() {}
    // Returns the menus to the skill page.
    virtual void OrderReturnMain() {}

    // A level-up has stopped the game. EntityLevel follows; it shows the gains and prompts, and resumes the game.
    virtual void BeginEntityLevelFlow() {}
    virtual void EntityLevel(const Fighter&, int /*oldLevel*/, int /*newLevel*/, int /*upLevel*/) {
        GameSystem::StartGame();
    }
    // The detail form of a monster that was just caught, on its attribute page.
    virtual void ShowEntityInfo(const SaveEntityPtr&, Action closed) { closed(); }
    virtual void GetTipMin(const std::string&) {}

    // A word that rises from a monster for some seconds.
    virtual void GetCombatTip(Ref<EntityBase>, const std::string& /*info*/, float /*timer*/) {}
    // A floating HP change at a world point; damage is negative.
    virtual void ShowHP(Vec2 /*point*/, int /*value*/, DataAttackType, const std::string& /*info*/) {}
    // A speech bubble at a world point.
    virtual void ShowDialogue(Vec2 /*point*/, const std::string& /*info*/, int /*length*/) {}
    // The node of a text that stands at a world point, in front of the player, until it is pushed back.
    virtual Ref<Node> GetFloatingText(Vec2 /*point*/, const std::string&) { return nullptr; }
    virtual void PushFloatingText(Ref<Node>) {}
};
