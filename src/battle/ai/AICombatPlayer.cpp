/*
 * Leads one side of a battle, either for the player or as the computer's trainer. A monster comes
 * out in steps: a choice is kept in entityNext and marked ready, OrderGo throws its gourd and sets
 * isSending, and OrderGoEntity, the gourd's event, places the monster and records it in fielded.
 * Skill and operation orders first withdraw a choice that is still waiting. When isPlayer is
 * false, VSUpdate makes the decisions on a timer and the items come from ownItems instead of the
 * save.
 */
#include "battle/ai/AICombatPlayer.h"

#include "battle/BattleScreens.h"
#include "battle/combat/CombatSystem.h"
#include "battle/combat/WayFindSystem.h"
#include "battle/fighter/EnemySystem.h"
#include "battle/fighter/EntitySystem.h"
#include "battle/items/EntityItemHulu.h"
#include "battle/scene/PlayerControl.h"
#include "battle/scene/SceneControl.h"
#include "data/DataSystem.h"
#include "data/GlobalCache.h"
#include "data/config/GlobalSystem.h"
#include "data/player/PlayerSystem.h"
#include "engine/core/Time.h"
#include "frame/TimeSystem.h"
#include "frame/helpers/LC.h"

namespace {

// Seconds between the computer's decisions, and at least between two of its items.
constexpr float TimeThink = 0.8f;
constexpr float TimeThinkItem = 25;
constexpr float CureBelowHP = 0.5f;
constexpr float OrderFromSP = 0.9f;
// The levels from which the next better cure item is carried.
constexpr std::array CureBandLevels{16.0f, 32.0f, 60.0f};

// Gourds already in the air have first claim on the free slots.
bool HasRoomForCatch() {
    const GlobalCacheData& data = GlobalCache::Data();
    const auto freeSlots = std::ranges::count_if(data.EntityBag, &SaveEntityBoxItem::IsNull) +
                           std::ranges::count_if(data.EntityBox, &SaveEntityBoxItem::IsNull);
    // With two free slots and one gourd in the air there is room for another; with two in the air
    // there is none.
    return freeSlots > EnemySystem::Catch;
}

// Why no gourd can be thrown at this target, if there is a reason.
std::optional<std::string> CatchRefusal(CatchTargetType target) {
    // The target is judged first, because the other reasons mean little without one. OrderUseCatch
    // relies on None being refused, since it uses the target afterwards.
    const GlobalConfigString& text = GlobalSystem::String();
    if (target == CatchTargetType::None) return text._Text_Combat_Catch2;
    if (target == CatchTargetType::Owned) return text._Text_Combat_Catch1;
    if (GlobalCache::LevelType() == LevelType::Secret) return text._Text_Combat_Catch3;
    if (!HasRoomForCatch()) return text._Text_Combat_Catch_Full;
    return std::nullopt;
}

// Picks a random point where the square at the monster overlaps the field. Without an overlap, the
// point lies up to one side length from the monster towards the field's minimum corner.
Vec2 CureLandingPoint(Vec2 monster) {
    const float side = GlobalSystem::Data().Entity_Item_Random;
    const Rect field = WayFindSystem::RectWord();
    Rect overlap;
    if (Mathc::GetRectIntersection({monster.x, monster.y, side, side}, field, overlap)) return Mathc::Random(overlap);
    return engine::MoveTowards(monster, field.Min(), side);
}

}  // namespace

void AICombatPlayer::Init(EntityTeamType type) {
    TeamType = type;
    timerThink = 0;
    TimeSystem::AddEvent({this, &AICombatPlayer::VSUpdateCure}, TimeEventType::TimeUnitState);
}

void AICombatPlayer::Init(SaveEntityList entitys, SaveItemList items) {
    Entitys = std::move(entitys);
    ownItems = std::move(items);
}

void AICombatPlayer::InitNPC(EntityTeamType type) {
    isPlayer = false;
    Init(type);
}

void AICombatPlayer::InitNPCItem(float level) {
    const GlobalConfigData& config = GlobalSystem::Data();
    // Counts the limits that the level has reached: level 15 gives band 0, level 16 band 1 and
    // level 60 band 3. The cure table therefore needs entries for 0 to 3.
    const auto band = static_cast<int>(std::ranges::upper_bound(CureBandLevels, level) - CureBandLevels.begin());
    // With LevelNPC 2, NPC_Item_Number 1 and three monsters, five items are wanted, unless the
    // maximum is lower. Entitys must be filled before this.
    const int wanted = GlobalCache::LevelNPC + config.NPC_Item_Number * static_cast<int>(Entitys.size());
    ownItems = {SaveItem::New(config.Dict_NPC_Item_Cure[band], std::min(config.NPC_Item_Number_Max, wanted))};
}

void AICombatPlayer::InitPvpItem() {
    // The empty check also protects the max below, which needs at least one monster.
    if (!GlobalCache::Data().Pvp_CanUseItem || Entitys.empty()) return;
    InitNPCItem(static_cast<float>(std::ranges::max(Entitys, {}, &SaveEntity::Level)->Level));
}

void AICombatPlayer::InitPlayer() {
    // False for an arena battle that is set to run by itself; the computer then plays the player's
    // side as well.
    isPlayer = GlobalCache::LevelType() != LevelType::Pvp || !GlobalCache::Pvp_IsAuto;
    Init(PlayerSystem::Local()->ControlTeam);
    Init(GlobalCache::Data().Entitys(), {});
    if (!isPlayer) InitPvpItem();
}

void AICombatPlayer::InitPlayerEntity() {
    if (!isPlayer) return;
    timerThink = 0;
    Entitys = GlobalCache::Data().Entitys();
}

bool AICombatPlayer::IsComplete() const {
    return static_cast<bool>(Entity());
}

// Also true for a team with no monsters at all.
bool AICombatPlayer::IsOver() const {
    return std::ranges::all_of(Entitys, &SaveEntity::IsDie);
}

bool AICombatPlayer::IsReady() const {
    return std::ranges::any_of(Entitys, &SaveEntity::IsReady);
}

const SaveItemList& AICombatPlayer::Items() const {
    return isPlayer ? GlobalCache::Data().Items : ownItems;
}

void AICombatPlayer::VSUpdate() {
    if (isPlayer || IsOver()) return;
    timerThink += engine::Time::Delta();
    // Stands before the timer check, so a fallen monster is replaced without waiting for the next
    // decision. IsReady prevents a new order while a choice is already marked.
    if (!fielded.IsAlive() && !IsReady()) OrderEntity();
    if (timerThink < TimeThink) return;
    // Subtracts instead of resetting, so the excess counts towards the next decision: 0.85 leaves
    // 0.05.
    timerThink -= TimeThink;
    VSMoveThink();
}

// One decision does one thing at most. A cure comes first, then a skill, and then a random order
// if the remaining SP covers its price.
void AICombatPlayer::VSMoveThink() {
    const Ref<EntityBase> entity = fielded.Living();
    if (!entity || TryCure(*entity)) return;
    SaveEntity& save = *entity->Save;
    if (save.ProgSP() < OrderFromSP || !entity->AIIsIdle() || !entity->AIHasFirstThink()) return;

    if (std::string id; save.TrySelectAutoSkill(id, true)) return OrderSkill(*DataSystem::GetSkill(id));
    const auto type = Mathc::Random<PlayerOrderType>();
    if (GlobalSystem::Data().GetPlayerOrderPP(type) <= save.SPNow()) OrderOperation(type);
}

bool AICombatPlayer::TryCure(const EntityBase& entity) {
    // The gap between items is measured on the clock and not with timerThink, which starts again
    // with every monster sent out.
    if (entity.ProgHP() >= CureBelowHP || engine::Time::Now() - timerThinkItem < TimeThinkItem) return false;
    const auto cure = std::ranges::find(Items(), DataItemUseType::Cure, [](auto& item) { return item->Data().Type(); });
    if (cure == Items().end()) return false;
    timerThinkItem = engine::Time::Now();
    OnUse(*cure);
    return true;
}

void AICombatPlayer::VSUpdateCure() {
    if (const auto entity = Entity()) entity->Save->OrderSP(static_cast<float>(GlobalSystem::Data().Entity_Speed_PP));
}

void AICombatPlayer::OrderSkill(const DataSkill& skill) {
    OrderCancel();
    const Ref<EntityBase> entity = Entity();
    if (entity && entity->OrderSkill(skill.ID)) Say(entity->Data().Name + "，使用" + skill.Name + "!");
}

void AICombatPlayer::OrderOperation(PlayerOrderType type) {
    OrderCancel();
    const Ref<EntityBase> entity = Entity();
    if (entity && entity->OrderOperation(type))
        Say(GlobalSystem::String().Dict_PlayerOrderType[type] + entity->Data().Name);
}

// Takes its own copy of the pointer. TryCure passes an entry of ownItems, and Spend may erase that
// entry while the item's ID and data are still needed.
void AICombatPlayer::OnUse(SaveItemPtr save) {
    LC::P(fmt::format("{} 使用道具！={}", EnumName(TeamType), save->ID));
    if (save->Data().Type() == DataItemUseType::Catch) return OrderUseCatch(save, true);
    OrderUseCure(save);
}

void AICombatPlayer::OrderUseCure(const SaveItemPtr& save) {
    const Ref<EntityBase> entity = Entity();
    if (!entity) return;
    const Vec2 landing = CureLandingPoint(entity->Position());
    if (Holds(*save)) {
        Spend(save);
        CombatSystem::OrderDorp(save->ID, playerPoint(), landing, TeamType);
    }
    Say(entity->Data().Name + "，" + Mathc::Random(GlobalSystem::String()._Text_Combat_UseItem));
}

void AICombatPlayer::OrderUseCatchAD() {
    OrderUseCatch(SaveItem::New(GlobalSystem::Data().AD_Catch_ID, 1), false);
}

// With isSelf false the gourd is a gift from outside the stock, so it is neither looked up nor
// spent.
void AICombatPlayer::OrderUseCatch(const SaveItemPtr& save, bool isSelf) {
    if (!isSelf || Holds(*save)) {
        Ref<EntityBase> target;
        // GetEnemyHulu fills in target while it judges it. A refusal returns before Spend, so it
        // costs no item.
        if (const auto refusal = CatchRefusal(EnemySystem::GetEnemyHulu(TeamType, target))) {
            return CombatSystem::OrderDialogue(*refusal, EntityTeamType::TeamA);
        }
        if (isSelf) Spend(save);
        // Counts this gourd as in the air, which HasRoomForCatch subtracts from the free slots.
        ++EnemySystem::Catch;
        CombatSystem::OrderHulu(save->ID, playerPoint(), target->Position(), EntityItemHuluType::Get)
            ->InitHulu(*target);
    }
    CombatSystem::OrderDialogue("好吧，试试这个！" + save->Data().Name, EntityTeamType::TeamA);
}

bool AICombatPlayer::Holds(const SaveItem& item) const {
    return std::ranges::find(Items(), item.ID, &SaveItem::ID) != Items().end();
}

void AICombatPlayer::Spend(const SaveItemPtr& item) {
    if (isPlayer) return PlayerSystem::RemoveItem(item, 1);
    // The item must be in stock, as the result is used without a check; both callers ask Holds
    // first.
    const auto stack = std::ranges::find(ownItems, item->ID, &SaveItem::ID);
    if (--(*stack)->Number <= 0) ownItems.erase(stack);
}

// Sends the chosen monster if it still lives, or else the first living one in team order. With
// none left, nothing is fielded.
void AICombatPlayer::OrderEntity() {
    fielded = nullptr;
    SetGO(false);
    if (!entityNext || entityNext->IsDie()) {
        const auto first = std::ranges::find_if_not(Entitys, &SaveEntity::IsDie);
        if (first == Entitys.end()) return;
        entityNext = *first;
    }
    entityNext->Ready(true);
    OrderGo();
}

void AICombatPlayer::OrderEntity(const SaveEntityPtr& data) {
    if (isSending || data->IsDie() || data->IsCombat()) return;
    OrderCancel();
    entityNext = data;
    entityNext->Ready(true);
    // With a monster still out, it is only called back here. The choice stays pending until a
    // later OrderGo throws the gourd.
    const Ref<EntityBase> entity = fielded.Living();
    if (!entity) {
        OrderGo();
        return;
    }
    entity->OrderRestart();
    Say(entity->Data().Name + "，回来吧！");
}

// False while the gourd flies, so a choice on its way can be neither cancelled nor thrown a second
// time.
bool AICombatPlayer::HasPendingChoice() const {
    return entityNext && entityNext->IsReady() && !isSending;
}

bool AICombatPlayer::OrderGo() {
    if (!HasPendingChoice()) return false;
    if (const auto entity = Entity()) {
        SetGO(false);
        entity->OrderExit();
    }
    Say("上吧！ " + entityNext->Data().Name);
    isSending = true;
    CombatSystem::OrderHulu(entityNext->HuluID, playerPoint(), targetPoint(), EntityItemHuluType::Push)
        ->InitEvent({this, &AICombatPlayer::OrderGoEntity});
    return true;
}

// Clears isSending first, so that new choices are accepted again, and restarts the timer to give
// the new monster a full interval before its first decision.
void AICombatPlayer::OrderGoEntity() {
    isSending = false;
    const Ref<EntityBase> entity = EntitySystem::GetEntity(entityNext);
    entity->OrderSetPosition(targetPoint());
    entity->Init(entityNext, TeamType);
    fielded = entity;
    timerThink = 0;
    if (isPlayer) {
        BattleScreens::Get().InitPlayer();
        BattleScreens::Get().OrderReturnMain();
    }
    SetGO(true);
    LC::P(fmt::format("{} 的血量：{}", entity->Data().Name, entity->Save->HPNow));
}

// Does nothing without a pending choice, so orders can call it freely. The flags are cleared
// before the pointer to the monster is dropped.
void AICombatPlayer::OrderCancel() {
    if (!HasPendingChoice()) return;
    entityNext->Combat(false);
    entityNext->Ready(false);
    entityNext = nullptr;
}

void AICombatPlayer::OrderGoCancel() {
    OrderCancel();
    if (!IsComplete()) return;
    SetGO(true);
    // Marks the monster that stays out as fighting again.
    if (fielded.IsAlive()) fielded.Save()->Combat(true);
}

void AICombatPlayer::Say(const std::string& line) const {
    CombatSystem::OrderDialogue(line, TeamType);
}

void AICombatPlayer::SetGO(bool isGO) const {
    // IsGO is shared through PlayerSystem, so a side led by the computer must leave it alone.
    if (isPlayer) PlayerSystem::IsGO = isGO;
}

Vec2 AICombatPlayer::playerPoint() const {
    return SceneControl::StandPoint(TeamType);
}

Vec2 AICombatPlayer::targetPoint() const {
    return SceneControl::CombatPoint(TeamType);
}
