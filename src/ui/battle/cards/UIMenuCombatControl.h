// The top of the battle screen: a status card for each monster on the field, and a row of pips for each side's team.
// The foes' cards share one corner, and shrink as more of them crowd in.
#pragma once

#include <array>
#include <map>

#include "battle/BattleTypes.h"
#include "frame/helpers/EntityPoolControl.h"
#include "ui/Fwd.h"

class UICombatEntityItem;

// The icon of the buffs whose IDBuff is `ID`.
struct UICombatBuffData {
    const Sprite* Icon = nullptr;
    std::string ID;
};

class UIMenuCombatControl : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;
    void Init();
    void VSUpdate();
    void Recycle();

    void AddEntity(const SaveEntityPtr& save, EntityTeamType type);
    void RemoveEntity(const SaveEntityPtr& save, EntityTeamType type);

    // Shows or hides the player's pips (0) or the opponent's; and without an index, both sides' whole rows.
    void OrderSetShow(int index, bool state);
    void OrderSetShow(bool state);

    std::vector<UICombatBuffData> BuffDatas;  // the buff icons of every card

private:
    // The size of the foes' cards while there are no more than `Count` of them.
    struct CardSize {
        int Count = 1;
        Vec2 Size{0};
        bool IsCompact = false, IsNarrow = false;
    };

    EntityPoolControl& CardsOf(EntityTeamType type) { return EPC[type == EntityTeamType::TeamA ? 0 : 1]; }
    void FitFoeCards();
    void OrderShow();
    void OrderShow(const SaveEntityList& Entitys, bool isPlayer);

    std::vector<Ref<UICombatEntityItem>> Pref;  // the player's card, and everyone else's
    std::vector<Ref<Node>> TFs;                 // the player's row of pips, and the opponent's
    std::vector<Ref<engine::Image>> ListHL1, ListHL2;
    std::vector<Color> Colors;        // of a pip: alive, dead, no monster
    std::vector<CardSize> CardSizes;  // ascending

    std::array<EntityPoolControl, 2> EPC;
    std::vector<Ref<UICombatEntityItem>> list;
    std::map<SaveEntityPtr, Ref<UICombatEntityItem>> dict;
};
