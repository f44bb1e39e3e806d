// Answers what the battle asks of the screens, with the battle interface, the tips and the floating texts.
#pragma once

#include "battle/BattleScreens.h"

// A stateless adapter: the battle talks to BattleScreens and needs no UI headers for these calls.
class UIBattleScreens : public BattleScreens {
public:
    void OrderAddEntity(const SaveEntityPtr& save, EntityTeamType type) override;
    void OrderRemoveEntity(const SaveEntityPtr& save, EntityTeamType type) override;
    void OnShowNPC() override;
    // `speed` is an index into UIStateControl's speed table, where 0 pauses.
    void SetGameSpeed(int speed) override;
    void RefreshGameState() override;
    void InitPlayer() override;
    void OrderReturnMain() override;

    // Has no counterpart here for the end, because the level-up chain clears the flag itself when
    // it finishes.
    void BeginEntityLevelFlow() override;
    void EntityLevel(const Fighter& entity, int oldLevel, int newLevel, int upLevel) override;
    void ShowEntityInfo(const SaveEntityPtr& save, Action closed) override;
    void GetTipMin(const std::string& info) override;

    void GetCombatTip(Ref<EntityBase> entity, const std::string& info, float timer) override;
    void ShowHP(Vec2 point, int value, DataAttackType type, const std::string& info) override;
    void ShowDialogue(Vec2 point, const std::string& info, int length) override;
    Ref<Node> GetFloatingText(Vec2 point, const std::string& info) override;
    // Takes a node obtained from GetFloatingText.
    void PushFloatingText(Ref<Node> text) override;
};
