/*
 * Carries out changes to the player's party, money and items on the shared save record, and asks
 * for a save after additions and money changes. Most operations are thin calls into GlobalCache.
 * Rewards take one of two routes: OrderItem opens the award dialogue, while Grant books the goods
 * directly through AddItem and AddDD. In a battle scene CreatePlayer also finds the player's side,
 * which AddEntity then tells about party changes.
 */
#include "data/player/PlayerSystem.h"

#include <limits>

#include "data/DataScreens.h"
#include "data/GlobalCache.h"
#include "data/config/GlobalSystem.h"
#include "data/monster/SaveEntity.h"
#include "data/save/ESaveSystem.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "frame/audio/AudioSystem.h"
#include "frame/helpers/LC.h"

namespace {

constexpr int MoneyPerGrantMax = 9999;

}  // namespace

void PlayerSystem::Init() {
    // The process may not get to run again after either event, so the save is written out at once.
    const Action saveNow{this, [] { ESaveSystem::SaveAndDrain(); }};
    engine::Platform::Quitting().Add(saveNow);
    engine::Platform::EnteredBackground().Add(saveNow);
}

void PlayerSystem::InitComplete() {
    CreatePlayer();
    LoadCache();
}

void PlayerSystem::CreatePlayer() {
    LC::P("CreatePlayer");
    // Assigned even when the scene has no side, so that no reference to an earlier battle remains.
    // Every use of `local` therefore tests it first.
    local = engine::World::Find<PlayerSide>();
    if (local) local->Init();
}

void PlayerSystem::LoadCache() {
    DataScreens::Get().InitPlayer();
}

AddEntityType PlayerSystem::AddEntity(const SaveEntityPtr& save, EntityCatchType catchType,
                                      const std::vector<std::string>& talents) {
    if (!save) return AddEntityType::None;
    // The monster is prepared before it is stored, so the save below already holds its final
    // values. The battle side is told last, when the party is complete.
    save->InitCatch(ToInt(catchType), talents);
    const AddEntityType place = GlobalCache::Data().AddEntity(save);
    SavePlayer();
    if (local) local->InitEntity();
    return place;
}

// Outside a battle there is no field to check, so only `atter` and dead monsters go without.
void PlayerSystem::AddShareExp(int level, const SaveEntityPtr& atter) {
    for (const SaveEntityPtr& monster : GlobalCache::Data().Entitys()) {
        if (monster == atter || monster->IsDie() || (local && local->IsOnField(monster))) continue;
        monster->AddShareExp(level);
    }
}

bool PlayerSystem::GetEntityBook(int uid) {
    return GlobalCache::Data().GetEntityBook(uid);
}

void PlayerSystem::OnUnLockBook(int uid) {
    GlobalCache::Data().OnUnLockBook(uid);
}

bool PlayerSystem::GetDD(int value) {
    return GlobalCache::Data().DD() >= value;
}

// Only gains are capped, as a negative `dd` passes std::min unchanged. The sum is made in 64 bits
// and then clamped: 2147483000 plus 9999 would overflow an int, but stops at 2147483647. A payment
// above the balance leaves it negative, which GetDD can rule out beforehand.
void PlayerSystem::AddDD(int dd) {
    constexpr long long limit = std::numeric_limits<int>::max();
    const long long balance = static_cast<long long>(GlobalCache::Data().DD()) + std::min(dd, MoneyPerGrantMax);
    GlobalCache::Data().SetDD(static_cast<int>(std::clamp(balance, -limit, limit)));
    SavePlayer();
}

void PlayerSystem::OrderItem(const SaveItemList& goods) {
    DataScreens::Get().GetTipAward(goods, nullptr);
}

void PlayerSystem::OrderItemExit(int number) {
    if (AudioSystem::IsInitialized()) AudioSystem::Play(AudioUIType::Victory);
    OrderItem(SaveItem::New(GlobalSystem::Data().Dict_Item_Exit[0], number));
}

// A money entry of 25000 is booked as 9999, 9999 and 5002. AddDD cuts each call to the same limit
// that the loop subtracts, so the two must stay equal. A negative amount is booked in one pass.
// Goods that are neither items nor money are passed over.
void PlayerSystem::Grant(const SaveItemList& goods) {
    for (const SaveItemPtr& good : goods) {
        if (good->Type == SaveItemType::Item) AddItem(good);
        if (good->Type != SaveItemType::Money) continue;
        // What the player is shown is paid in full, although one addition is limited.
        for (int rest = good->Number; rest != 0; rest -= std::min(rest, MoneyPerGrantMax)) AddDD(rest);
    }
}

void PlayerSystem::SavePlayer() {
    GlobalCache::Save();
}

void PlayerSystem::AddItem(const SaveItemPtr& save) {
    // The bag receives a copy, so later changes to its stack do not reach the item that the caller
    // still holds.
    GlobalCache::Data().AddItem(save->Copy());
    SavePlayer();
}

void PlayerSystem::RemoveItem(const std::string& id, int number) {
    GlobalCache::Data().RemoveItem(id, number);
}

void PlayerSystem::RemoveItem(const SaveItemPtr& save, int number) {
    GlobalCache::Data().RemoveItem(save, number);
}

int PlayerSystem::GetItemNumber(const std::string& id) {
    return GlobalCache::Data().GetItemNumber(id);
}

bool PlayerSystem::GetItem(const std::string& id) {
    return GlobalCache::Data().GetItem(id);
}

int PlayerSystem::DD_Kill() {
    return GetItemNumber(GlobalSystem::Data().UI_Money2);
}

void PlayerSystem::RemoveDD_Kill(int value) {
    RemoveItem(GlobalSystem::Data().UI_Money2, value);
}

int PlayerSystem::DD_Skill() {
    return GetItemNumber(GlobalSystem::Data().UI_Money_Skill);
}

// The sign is turned for an award: -3 opens the dialogue with 3 pieces, while 3 takes three from
// the bag.
void PlayerSystem::RemoveDD_Skill(int value) {
    const std::string& id = GlobalSystem::Data().UI_Money_Skill;
    if (value <= 0) return OrderItem(SaveItem::New(id, -value));
    RemoveItem(id, value);
}

int PlayerSystem::GetItemCombatExit() {
    return GetItemNumber(GlobalSystem::Data().UI_Item_ComabatExit);
}

void PlayerSystem::UseItemCombatExit() {
    RemoveItem(GlobalSystem::Data().UI_Item_ComabatExit, 1);
}
