// The body on the field of one saved monster. It moves from PointNext towards PointMove, its AI decides where to and
// what to do, and everyone else commands it through the Order operations.
// EntityBase.cpp has its life, movement and orders; EntityBaseHits.cpp what happens when something reaches it.
#pragma once

#include <any>

#include "battle/fighter/Fighter.h"
#include "battle/fighter/UnitBase.h"
#include "data/monster/SaveEntity.h"
#include "engine/tween/Tween.h"
#include "frame/EventTable.h"
#include "frame/PathData.h"

namespace engine {
class SpriteRenderer;
}
class EntityCollider;
class EntityComponentAI;
class EntityComponentTip;
class EntityFxBase;
class EntityItem;
enum class AIThinkType;

BOOST_DEFINE_ENUM_CLASS(EntityEventType, VSMove, VSMoveStart, VSMoveEnd, VSMoveAI, Update, LateUpdate, ShieldHit,
                        SecondOne, SecondFive, DatStart, DayEnd, End)

class EntityBase : public UnitBase, public BuffHolder {
public:
    // Brings the monster onto the field. Place it first.
    void Init(const SaveEntityPtr& save, EntityTeamType type);
    void Init() override;
    // Finds and restarts the parts of the body; the AI goes back to thinking.
    virtual void InitComponent();

    // Movement.
    void OrderMove(Vec2 point);
    void OrderStopMove() { PointMove = PointNext; }
    void OrderSetPosition(Vec2 point) { SetPosition(point); }
    void SetPosition(Vec2 point);
    // Forward is towards +x.
    void SetForward(bool forward);
    bool IsMove() const;
    Vec2 PositionAI() const { return PointNext; }
    Vec2 PointMove2() const { return PointMove; }
    float CollisionRadius() const { return collisionRadius; }
    // Units a game second.
    float SpeedMove() const;
    float SpeedVisual() const { return SpeedMove() * 10; }

    // Orders. Those that answer a bool can be refused, and then cost nothing.
    bool OrderOperation(PlayerOrderType type);
    bool OrderSkill(const std::string& id);
    // The recall: it waits, and is then replaced.
    void OrderRestart();
    // Back to thinking, with `timer` seconds of it already gone.
    void OrderStop(float timer);
    // False freezes it for a gourd.
    void OrderCatch(bool isControl);
    void OrderTip(EntityTipType type);
    // The buff check before a decision. It can kill.
    CombatBuffStateType OrderThink();
    // Whether the SP covers the skill; `isSkill` also pays it.
    bool GetPP(const std::string& id, bool isSkill);
    bool GetPP(float pp);

    // Hits. A true answer means that this one killed.
    bool OrderHurtSkill(const Fighter& attacker, const DataSkill& data);
    bool OrderHurtBuff(const CombatBuffData& buff) override;
    bool OrderHurt(int hurt, DataAttackType type, const std::string& info, DataSkillAddType typeAdd);
    bool OrderCure(int cure, DataAttackType type, const std::string& info);
    // Damages, or heals with 0 or less. `hurt` comes back as the HP really lost.
    virtual bool OrderHurt2(int& hurt, DataAttackType type, const std::string& info, DataSkillAddType typeAdd);
    // Answers the buffs that took effect.
    std::vector<CombatBuffData> OrderBuff(const std::string& buffStr);
    void PlayBuffFX(const std::string& key) override;
    void ShowBuffTip(const std::string& key, float seconds) override;
    // Knocks it away from `target`.
    void OrderRepel(Vec2 target, float val);
    // The reward for having killed `target`.
    void OrderExp(const SaveEntityPtr& target);
    // Leaves the field, once: dead, or else recalled or caught.
    void OrderDie(bool isDie);
    void OrderExit() { OrderDie(false); }
    // The word shown with a number that an element has changed.
    static const char* RestrainLabel(EntityRestrainType type);

    // Dead, gone, or held by a gourd.
    bool IsDie() const final { return IsHpDead() || !IsControl; }
    bool IsHpDead() const { return !Save || Save->HPNow <= 0; }
    bool IsPlayerTeam() const;
    const DataEntity& Data() const { return Save->Data(); }
    const std::string& ID() const { return Save->ID; }
    float ProgHP() const { return Save->ProgHP(); }
    float ProgLove() const { return Save->ProgSP(); }
    float AttRepel() const { return Save->AttRepel(); }

    float ProgThink() const;
    AIThinkType ThinkType() const;
    bool IsThinkProgressVisible() const;
    Ref<EntityBase> AIAttackEnemy() const;
    // Shots already fired of the skill in progress.
    int AISkillNumber() const;
    bool AIIsIdle() const;
    bool AIIsItem() const;
    Ref<EntityItem> AIItemTarget() const;
    bool AIHasFirstThink() const;

    Ref<Node> BodyTF() const;
    Ref<engine::SpriteRenderer> BodySprite() const;
    Node& BodySpriteTF() const;
    void SetColor(Color color);

    // Listeners last until the body next enters the field.
    void AddEvent(EntityEventType type, Action action) { EntityEvents[type].Add(std::move(action)); }
    void AddEvent(EntityEventType type, Callback<std::any> action) { EntityEventTypes[type].Add(std::move(action)); }
    void RemoveEvent(EntityEventType type, const Action& action) { EntityEvents[type].Remove(action); }
    void RunEvent(EntityEventType type) { EntityEvents[type].Invoke(); }
    void RunEventType(EntityEventType type, std::any value) { EntityEventTypes[type].Invoke(std::move(value)); }

    ::EntityType EntityType = ::EntityType::Entity;
    EntityTeamType TeamType = EntityTeamType::TeamA;
    SaveEntityPtr Save;
    Vec2 PointNext{0};        // where the rules take it to be; the drawn body follows
    Vec2 PointMove{0};        // where it is going
    float AttRepelValue = 0;  // knock-back taken in this game second
    int EntitySystemIndex = -1;
    Ref<EntityComponentAI> AI;
    Ref<EntityComponentTip> Tip;
    Ref<EntityCollider> EC;

protected:
    // Once for each pooled object.
    virtual void InitFigure();
    virtual void InitData();
    void VSMoveComponent();
    void VSMoveState() { AttRepelValue = 0; }
    void VSUpdateFx();

    float StateTimer = 0;  // step stamp of the work done once a game second

private:
    friend class Fighter;

    struct RisingTip {
        std::string key;
        float from, until;  // the moment in which it stands for the same tip again
    };

    void Recycle(bool isDie);
    bool Acknowledge(bool isAccepted);
    void OrderHurtTalent(const Fighter& attacker, const DataSkill& data);
    void OrderHurtSkillGet(float value, DataAttackType type);
    int Mitigate(int hurt, DataAttackType type) const;
    void PlayHPHurt(int value, DataAttackType type, const std::string& info) const;
    void PlayAnimHurt(Color color);
    void PlayLevelUp(int oldLevel, int up);
    void RestoreBody();

    Fighter stay;
    bool IsFigure = true;
    bool isExitedCombat = false;
    float collisionRadius = 0;
    engine::Tween hurtTween;
    std::vector<Ref<EntityFxBase>> Fxs;
    std::vector<RisingTip> risingTips;
    std::vector<Ref<engine::Collider>> ColliderRefs;
    EventTable<EntityEventType> EntityEvents;
    EventTable<EntityEventType, std::any> EntityEventTypes;
};
