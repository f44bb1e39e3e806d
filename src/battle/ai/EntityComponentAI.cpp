/*
 * Runs the monster's state machine: each VSMove adds to the clock of the present state and calls
 * that state's update, which moves on when the time is up or the way is done. A think tries the
 * buffs first, then an item, then a skill or a stroll, and these lead back to EnterThink. Orders
 * from the side go through the same buff check and can break in on any state. Init has to come
 * first, since it sets the monster that the rest works on.
 */
#include "battle/ai/EntityComponentAI.h"

#include "battle/combat/WayFindSystem.h"
#include "battle/fighter/EnemySystem.h"
#include "battle/fighter/EntityBase.h"
#include "battle/items/EntityItem.h"
#include "battle/scene/PlayerControl.h"
#include "data/config/GlobalSystem.h"
#include "data/player/PlayerSystem.h"
#include "data/records/DataSkill.h"
#include "engine/core/Time.h"

using enum AIActionState;

namespace {
constexpr float ProgressMinDuration = 0.0001f;
constexpr float ThinkIntervalSpread = 0.1f;
constexpr float ExitSpeedPerSP = 0.2f;
constexpr float ExitSecondsMin = 1, ExitSecondsMax = 6;
}  // namespace

void EntityComponentAI::Init(EntityBase& owner) {
    // Restarted in the middle of a recall, the monster stays, so its replacement must not stay chosen.
    if (state == Exit) PlayerSystem::LocalAI()->OrderCancel();
    // Set before StopSkill, which hides this monster's preview, halts it and looks for its enemy.
    entity = owner;
    hasFirstThink = false;
    StopSkill();
    // Comes after StopSkill, which may have turned the monster to its target. It now faces the
    // middle: at x = -3 it looks towards greater x.
    owner.SetForward(owner.Position().x < 0);
}

void EntityComponentAI::Recycle() {
    enemy = nullptr;
    skill.reset();
    // Leaving the Item state also drops the item target. Within the class the bare name Think
    // would find the method, so the state needs its full name.
    SetState(AIActionState::Think, 0);
}

void EntityComponentAI::VSMove() {
    // Only the pause between thinks runs at the monster's own pace. At a SpeedThink of 2 a pause
    // of 3 seconds is over in 1.5, while a cast or a recall takes its plain time.
    stateTime += (IsIdle() ? SpeedThink() : 1) * engine::Time::FixedDelta;
    switch (state) {
        case AIActionState::Think: return UpdateThink();
        case Move: return UpdateMove();
        case Item: return UpdateItem();
        case Approach: return UpdateApproach();
        case Cast: return UpdateCast();
        case Lunge: return UpdateLunge();
        case Retreat: return UpdateRetreat();
        case Order: return UpdateOrder();
        case Exit: return UpdateExit();
    }
}

SaveEntity& EntityComponentAI::Data() const {
    return *entity->Save;
}

float EntityComponentAI::SpeedMoveRate() const {
    float rate = 1;
    if (skill && state == Approach) rate = skill->Cache.SpeedR;
    if (skill && (state == Lunge || state == Retreat)) rate = skill->Cache.Speed;
    // A rate of zero or less in the skill's data counts as normal speed, so the monster doesn't
    // stand still.
    return rate > 0 ? rate : 1;
}

float EntityComponentAI::ProgThink() const {
    // The duration is 0 after Recycle, hence the lower bound on the divisor.
    return engine::Clamp01(stateTime / std::max(stateDuration, ProgressMinDuration));
}

bool EntityComponentAI::IsProgressVisible() const {
    return IsIdle() || state == Cast || state == Order || state == Exit;
}

AIThinkType EntityComponentAI::ThinkType() const {
    switch (state) {
        case Approach:
        case Cast: return AIThinkType::Skill;
        case Lunge:
        case Retreat: return AIThinkType::Attack;
        case Order: return AIThinkType::Order;
        case Exit: return AIThinkType::Exit;
        default: return AIThinkType::Think;
    }
}

// Speed and SP above the base shorten the recall. With 20 SP above it and a TalSpeed of 6 the
// haste is 20 * 0.2 + 6 = 10, so an Entity_Speed_Exit of 30 gives 3 seconds, and one of 300 gives
// 30, cut to 6.
float EntityComponentAI::ThinkIntervalExit() const {
    const GlobalConfigData& config = GlobalSystem::Data();
    const float haste =
        static_cast<float>(Data().SP - config.Entity_SP_Base) * ExitSpeedPerSP + static_cast<float>(Data().TalSpeed());
    if (haste == 0) return ExitSecondsMax;
    return std::clamp(config.Entity_Speed_Exit / haste, ExitSecondsMin, ExitSecondsMax);
}

// The rate is relative to the average and capped so that a full pause still lasts
// Entity_Think_Interval_Min. With a pause of 3 and a minimum of 1 the cap is 3: twice the average
// speed gives 2, five times gives 3. Without an average the cap itself is used.
float EntityComponentAI::SpeedThink() const {
    const float fastest = stateDuration / GlobalSystem::Data().Entity_Think_Interval_Min;
    const float average = EnemySystem::GetSpeedThinkAverage(*entity);
    return average > 0 ? std::min(static_cast<float>(Data().SpeedThink()) / average, fastest) : fastest;
}

void EntityComponentAI::SetState(AIActionState next, float duration) {
    if (next != Item) itemTarget = nullptr;
    state = next;
    stateTime = 0;
    stateDuration = duration;
}

void EntityComponentAI::Travel(AIActionState next, Vec2 point) {
    // The state has to change before the duration is worked out, because SpeedMoveRate depends on
    // it.
    SetState(next, 0);
    stateDuration = GetTravelDuration(point);
    entity->OrderMove(point);
}

bool EntityComponentAI::IsTravelOver() const {
    // The time limit ends a trip on which the monster is held up and never arrives.
    return !entity->IsMove() || IsTimeUp();
}

float EntityComponentAI::GetTravelDuration(Vec2 point) const {
    return TimeToCover(glm::distance(entity->PointNext, point));
}

float EntityComponentAI::GetApproachDuration() const {
    // The target may keep moving, so the limit allows for twice the diagonal of the field: 20
    // units on one of 6 by 8.
    return TimeToCover(glm::length(WayFindSystem::CombatRect().Size()) * 2);
}

float EntityComponentAI::TimeToCover(float distance) const {
    const float speed = entity->SpeedMove();
    // One think interval is added as slack: 6 units at speed 3 with an interval of 2 allow 4
    // seconds.
    return distance / (speed > 0 ? speed : 1) + GlobalSystem::Data().Entity_Think_Interval;
}

bool EntityComponentAI::FindTarget() {
    enemy = EnemySystem::GetEnemy(*entity);
    FaceTarget();
    return IsTargetValid();
}

void EntityComponentAI::FaceTarget() {
    if (IsTargetValid()) entity->SetForward(enemy.Position().x > entity->Position().x);
}

float EntityComponentAI::Pause() {
    entity->OrderStopMove();
    skill.reset();
    const float thinkIntervalAdd = 1 + Mathc::Random(ThinkIntervalSpread);
    FindTarget();
    return GlobalSystem::Data().Entity_Think_Interval * thinkIntervalAdd;
}

void EntityComponentAI::EnterThink(float elapsed) {
    // Pause runs before SetState, so the old skill is gone and the target is fresh when the new
    // state begins. SetState clears the clock, so `elapsed` can only be put in afterwards: -1
    // turns a pause of 2 into 3.
    SetState(AIActionState::Think, Pause());
    stateTime = elapsed;
}

void EntityComponentAI::UpdateThink() {
    if (!IsTimeUp()) return;
    hasFirstThink = true;
    // The next pause starts before the decision. If Think finds nothing to do, as when no skill
    // can be used, the monster is already waiting for its next turn.
    EnterThink(0);
    Think();
}

void EntityComponentAI::Think() {
    if (ThinkBuff()) return;
    if (TryMoveToItem()) return entity->OrderTip(EntityTipType::Item);
    if (Mathc::Random() < Data().AttDesire()) {
        TryUseAutoSkill();
    } else {
        BeginRandomMove();
    }
    Data().VSMoveThinked();
}

// The check itself can kill the monster, so callers must not act after a true. Fear has by then
// put it into a defending order, which replaces the one that was asked for.
bool EntityComponentAI::ThinkBuff() {
    const CombatBuffStateType result = entity->OrderThink();
    if (entity->IsDie()) return true;
    if (result == CombatBuffStateType::Fear) BeginOrder(PlayerOrderType::Def);
    return result != CombatBuffStateType::None;
}

bool EntityComponentAI::TryMoveToItem() {
    if (!EnemySystem::IsItem(entity->TeamType)) return false;
    itemTarget = EnemySystem::GetItem(*entity, GlobalSystem::Data().Entity_Think_Eat);
    if (!itemTarget) return false;
    // Travel keeps itemTarget only because the state it enters is Item.
    Travel(Item, itemTarget->Position());
    return true;
}

void EntityComponentAI::UpdateItem() {
    if (!itemTarget || !itemTarget->IsComplete || IsTravelOver()) EnterThink(0);
}

bool EntityComponentAI::TryUseAutoSkill() {
    // What a monster does of its own accord costs no SP.
    std::string id;
    return Data().TrySelectAutoSkill(id, false) && BeginSkill(id);
}

void EntityComponentAI::BeginRandomMove() {
    // Rect gives the full size: 6 by 6 reaches 3 to each side, so from (2, 1) the area runs from
    // (-1, -2) to (5, 4).
    const Vec2 reach = Rect.Size() / 2.0f;
    const auto area = engine::Rect::FromCorners(entity->Position() - reach, entity->Position() + reach);
    BeginMove(WayFindSystem::GetMove(area, true));
    Data().SetAttDesire(GlobalSystem::Data().Entity_AttDesire_Add_Move);
}

void EntityComponentAI::BeginMove(Vec2 point) {
    HidePreview();
    Travel(Move, point);
}

void EntityComponentAI::UpdateMove() {
    if (IsTravelOver()) EnterThink(0);
}

bool EntityComponentAI::OrderOperation(PlayerOrderType type) {
    if (ThinkBuff()) return false;
    BeginOrder(type);
    return true;
}

void EntityComponentAI::BeginOrder(PlayerOrderType type) {
    HidePreview();
    orderType = type;
    // The wait is a think pause scaled by the config: a pause of 2 with a factor of 0.5 takes 1
    // second.
    SetState(Order, Pause() * GlobalSystem::Data().Player_Operation_Speed);
}

// The order changes the desire to attack only once its wait is over, so one that is interrupted
// has no such effect. Every type other than Att lowers it.
void EntityComponentAI::UpdateOrder() {
    if (!IsTimeUp()) return;
    const float change = GlobalSystem::Data().Entity_AttDesire_Add;
    Data().SetAttDesire(orderType == PlayerOrderType::Att ? change : -change);
    BeginRandomMove();
}

bool EntityComponentAI::OrderSkill(const std::string& id) {
    return !ThinkBuff() && BeginSkill(id);
}

void EntityComponentAI::OrderStop(float elapsed) {
    // Has to be asked before EnterThink overwrites the state.
    if (state == Exit) PlayerSystem::LocalAI()->OrderGoCancel();
    HidePreview();
    EnterThink(elapsed);
}

void EntityComponentAI::OrderRestart() {
    HidePreview();
    entity->OrderStopMove();
    skill.reset();
    // A second call starts the wait anew.
    SetState(Exit, ThinkIntervalExit());
}

void EntityComponentAI::UpdateExit() {
    if (IsTimeUp()) OnExit();
}

void EntityComponentAI::OnExit() {
    // Only the player recalls. An order given during the wait has cancelled the choice, even if it was refused.
    if (!PlayerSystem::LocalAI()->OrderGo()) EnterThink(0);
}
