// Plays one side of a battle: the player, a trainer or an arena opponent. It sends monsters out and calls them back,
// throws items and gourds, and passes orders on to the monster on the field. For the computer it also decides.
#pragma once

#include "battle/fighter/Fighter.h"

class AICombatPlayer : public engine::Component {
public:
    void Init(EntityTeamType type);
    void Init(SaveEntityList entitys, SaveItemList items);
    void InitNPC(EntityTeamType type);
    // Cure items that suit monsters of this level.
    void InitNPCItem(float level);
    // Those that the arena allows this team, if it allows any.
    void InitPvpItem();
    void InitPlayer();
    // The player's party has changed.
    void InitPlayerEntity();

    // The computer's play, each frame.
    void VSUpdate();

    // Orders for the monster on the field. Without one they do nothing.
    void OrderSkill(const DataSkill& skill);
    void OrderOperation(PlayerOrderType type);
    // By value, since using the last of a stack takes it out of its list.
    void OnUse(SaveItemPtr save);
    // Throws the gourd that an advertisement pays for.
    void OrderUseCatchAD();

    // Sends out the next monster that can fight.
    void OrderEntity();
    // Swaps to this partner, once the monster on the field has been recalled.
    void OrderEntity(const SaveEntityPtr& data);
    // Takes the present monster off and throws the gourd of the chosen one. False when none is chosen.
    bool OrderGo();
    // The recall was interrupted.
    void OrderGoCancel();
    // Forgets a choice whose gourd has not been thrown yet.
    void OrderCancel();

    // Empty while the side has no monster on the field.
    Ref<EntityBase> Entity() const { return fielded.Body(); }
    bool IsComplete() const;
    bool IsPlayerAI() const { return !isPlayer; }
    bool IsOver() const;
    // A send-out is pending.
    bool IsReady() const;
    // The player's side uses the bag itself.
    const SaveItemList& Items() const;

    SaveEntityList Entitys;  // in sending order
    EntityTeamType TeamType = EntityTeamType::TeamA;

private:
    void VSMoveThink();
    bool TryCure(const EntityBase& entity);
    void VSUpdateCure();
    bool HasPendingChoice() const;
    void OrderGoEntity();
    void OrderUseCure(const SaveItemPtr& save);
    // `isSelf` means that the side pays with one of its own.
    void OrderUseCatch(const SaveItemPtr& save, bool isSelf);
    bool Holds(const SaveItem& item) const;
    void Spend(const SaveItemPtr& item);
    void Say(const std::string& line) const;
    void SetGO(bool isGO) const;
    Vec2 playerPoint() const;
    Vec2 targetPoint() const;

    SaveItemList ownItems;
    SaveEntityPtr entityNext;
    Fighter fielded;
    bool isPlayer = false;
    bool isSending = false;    // the gourd of entityNext is in the air
    float timerThink = 0;      // frame seconds since the last decision
    float timerThinkItem = 0;  // clock time of the last item
};
