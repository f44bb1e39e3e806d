/*
 * Takes a monster through its stay on the field. Init stores the save and side, resets what
 * belongs to one stay, finds the parts of the body and registers it; Recycle undoes this and
 * restores the look for the next use. Paid orders check the SP, halt the movement, ask the AI and
 * pay last. The getters for thinking and for the body pass on to the AI and the collider, so they
 * need InitComponent to have run.
 */
#include "battle/fighter/EntityBase.h"

#include "battle/ai/EntityComponentAI.h"
#include "battle/combat/WayFindSystem.h"
#include "battle/effects/EntityFx.h"
#include "battle/fighter/EnemySystem.h"
#include "battle/fighter/EntityCollider.h"
#include "battle/fighter/EntityColliderRef.h"
#include "battle/items/EntityItem.h"
#include "battle/scene/PlayerControl.h"
#include "data/DataSystem.h"
#include "data/config/GlobalSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/GameSystem.h"

namespace {
// A squared distance: points less than 0.00001 units apart count as the same, so rounding
// leftovers do not keep a monster moving.
constexpr float StillSqrDistance = 1e-10f;
}

void EntityBase::Init(const SaveEntityPtr& save, EntityTeamType type) {
    // Save and side are set before Init() runs, because the decorative effects read the save there
    // and the registration needs both.
    Save = save;
    TeamType = type;
    stay = Fighter::Enter(*this);
    Save->Ready(false);
    Save->Combat(true);
    Init();
}

void EntityBase::Init() {
    UnitBase::Init();
    if (IsFigure) InitFigure();
    // Fresh tables drop the listeners of an earlier stay. Anything added before this point is
    // lost, so parts can add theirs from InitComponent on.
    EntityEvents = Mathc::NewEvents<EntityEventType>();
    EntityEventTypes = Mathc::NewEventsParameter<EntityEventType, std::any>();
    InitData();
    InitComponent();
    // Registered last, so that no search meets a body whose parts are not ready.
    EnemySystem::Add(*this, TeamType);
}

void EntityBase::InitFigure() {
    // The flag drops at the first entry, so later stays skip this. SetPosition then brings both
    // movement points to where the body already stands.
    IsFigure = false;
    SetPosition(Position());
}

void EntityBase::InitData() {
    isExitedCombat = false;
    AttRepelValue = 0;
    StateTimer = GameSystem::GameVSIndex();
}

void EntityBase::InitComponent() {
    const Node& node = GetNode();
    AI = node.GetInChildren<EntityComponentAI>();
    Tip = node.GetInChildren<EntityComponentTip>();
    EC = node.GetInChildren<EntityCollider>();
    Fxs = node.GetAllInChildren<EntityFxBase>();
    // Hidden colliders are gathered as well, so that those switched on later also lead back to
    // this monster.
    ColliderRefs = node.GetAllInChildren<engine::Collider>(engine::Hidden::Include);

    const Rect bounds = node.Get<engine::Collider>()->Bounds();
    // Half the longer side: a box of 2 by 3 gets a radius of 1.5.
    collisionRadius = std::max(bounds.width, bounds.height) / 2;
    EntityColliderRef::Bind(ColliderRefs, *this);

    AI->Init(*this);
    Tip->Init();
    for (const auto& fx : Fxs) fx->Init(*this);
}

void EntityBase::Recycle(bool isDie) {
    IsControl = false;
    stay.Leave();
    EntityColliderRef::Clear(ColliderRefs, *this);
    AI->Recycle();
    // Only a death recycles the save; a recalled or caught monster merely leaves combat.
    if (isDie) {
        Save->Recycle();
    } else {
        Save->Combat(false);
    }
    // Stopped before the body is restored, or a hurt animation still running could write over the
    // plain size and colour.
    hurtTween.Kill();
    hurtTween = {};
    RestoreBody();
}

void EntityBase::RestoreBody() {
    EC->SetSize(1);
    SetColor(Color::White());
}

void EntityBase::VSMoveComponent() {
    AI->VSMove();
}

void EntityBase::VSUpdateFx() {
    for (const auto& fx : Fxs) {
        if (fx && fx->IsRunning()) fx->VSUpdate();
    }
}

void EntityBase::OrderMove(Vec2 point) {
    PointMove = WayFindSystem::ClampToMoveArea(point);
}

void EntityBase::SetPosition(Vec2 point) {
    // Both points move together, so IsMove turns false and the monster does not walk back to an
    // earlier target.
    PointNext = PointMove = point;
    GetNode().SetPosition(point);
}

void EntityBase::SetForward(bool forward) {
    BodySpriteTF().SetLocalScale({forward ? 1 : -1, 1});
}

bool EntityBase::IsMove() const {
    return SqrDistance(PointNext, PointMove) >= StillSqrDistance;
}

float EntityBase::SpeedMove() const {
    return GlobalSystem::Data().Entity_Speed * static_cast<float>(Save->SpeedMove()) * AI->SpeedMoveRate();
}

bool EntityBase::OrderOperation(PlayerOrderType type) {
    const float price = GlobalSystem::Data().GetPlayerOrderPP(type);
    if (Save->SPNow() < price) return Acknowledge(false);
    OrderStopMove();
    // The payment stands behind the AI's answer, so a refusal there costs no SP, though the
    // monster has already halted. At a price of 20, a monster with 15 SP is turned away earlier
    // and keeps walking.
    return Acknowledge(AI->OrderOperation(type) && GetPP(price));
}

bool EntityBase::OrderSkill(const std::string& id) {
    // The first call only compares the SP with the price; the one after the AI has agreed pays it.
    if (!GetPP(id, false)) return Acknowledge(false);
    OrderStopMove();
    return Acknowledge(AI->OrderSkill(id) && GetPP(id, true));
}

bool EntityBase::Acknowledge(bool isAccepted) {
    OrderTip(isAccepted ? EntityTipType::Warning : EntityTipType::No);
    return isAccepted;
}

void EntityBase::OrderRestart() {
    OrderStopMove();
    OrderTip(EntityTipType::Retreat);
    AI->OrderRestart();
}

void EntityBase::OrderStop(float timer) {
    OrderStopMove();
    // The AI is null until InitComponent has found it, so an earlier stop only ends the movement.
    if (AI) AI->OrderStop(timer);
}

void EntityBase::OrderCatch(bool isControl) {
    // While this is false IsDie answers true, so searches for the living pass the monster over
    // although it keeps its HP and stays registered.
    IsControl = isControl;
    Save->Ready(!isControl);
}

void EntityBase::OrderTip(EntityTipType type) {
    Tip->OnStart(type);
}

CombatBuffStateType EntityBase::OrderThink() {
    return Save->OrderThink(*this);
}

bool EntityBase::GetPP(const std::string& id, bool isSkill) {
    const auto price = static_cast<float>(DataSystem::GetSkill(id)->PP());
    return isSkill ? GetPP(price) : Save->SPNow() >= price;
}

bool EntityBase::GetPP(float pp) {
    return Save->OrderSP(pp);
}

bool EntityBase::IsPlayerTeam() const {
    return PlayerControl::IsLocalTeam(TeamType);
}

float EntityBase::ProgThink() const {
    return AI->ProgThink();
}

AIThinkType EntityBase::ThinkType() const {
    return AI->ThinkType();
}

bool EntityBase::IsThinkProgressVisible() const {
    return AI->IsProgressVisible();
}

Ref<EntityBase> EntityBase::AIAttackEnemy() const {
    return AI->Enemy();
}

int EntityBase::AISkillNumber() const {
    return AI->AISkillNumber();
}

bool EntityBase::AIIsIdle() const {
    return AI->IsIdle();
}

bool EntityBase::AIIsItem() const {
    return AI->IsItem();
}

Ref<EntityItem> EntityBase::AIItemTarget() const {
    return AI->ItemTarget();
}

bool EntityBase::AIHasFirstThink() const {
    return AI->HasFirstThink();
}

Ref<Node> EntityBase::BodyTF() const {
    return EC->Body;
}

Ref<engine::SpriteRenderer> EntityBase::BodySprite() const {
    return EC->BodySprite;
}

Node& EntityBase::BodySpriteTF() const {
    return EC->BodySprite->GetNode();
}

// A tint can only darken, so some light is added to make it read as a flash.
void EntityBase::SetColor(Color color) {
    EC->BodySprite->SetTint(color);
    constexpr float glow = 0.25f;
    // White stands for an untinted body and switches the light off too, which RestoreBody relies
    // on.
    BodySprite()->SetFlash(color == Color::White() ? 0 : glow);
}
