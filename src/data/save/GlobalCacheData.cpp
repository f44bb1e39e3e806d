/*
 * Builds a new game, readies a loaded one, and looks after the eggs and phone memberships in the
 * record. IsInit decides which way Init goes: until a starter has been given, the record is built
 * from scratch; afterwards only identifiers and battle state are put in order. A new game
 * therefore takes two steps: NewGame lays out empty slots, day values and map position, then
 * InitEntity sets IsInit and hands out the first monster and items. Eggs and houses are linked by
 * house ID alone, so the egg methods first replace empty IDs with the default one.
 */
#include "data/save/GlobalCacheData.h"

#include "data/DataSystem.h"
#include "data/GlobalCache.h"
#include "data/config/GlobalSystem.h"
#include "data/monster/SaveEntity.h"
#include "data/player/PlayerSystem.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "frame/helpers/LC.h"

void GlobalCacheData::Init() {
    if (!IsInit) return BuildNewGame();
    InitState();
    LC::P("删档中断：InitState");
}

void GlobalCacheData::NewGame(bool isAutoCreate) {
    if (isAutoCreate && IsInit) return;
    // Clearing the flag is what sends Init into BuildNewGame; with it still set, Init would only
    // reset the battle state of the old game.
    IsInit = false;
    Init();
    GlobalCache::Save();
}

// Fields not touched here or in the helpers, such as the sound and speed settings, carry over into
// the new game.
void GlobalCacheData::BuildNewGame() {
    InitSelect = -1;
    SetDD(0);
    LC::P("删档");
    // No calendar day is -1, so InitDay cannot return early and its reset surely runs, here with
    // the lasting values included.
    ActiveDay = -1;
    InitDay(true);
    UnLockSections = {GlobalSystem::Data().Dict_Game_Level[GameSectionType::Land]};
    UnLockNodes.clear();
    MapTouchedNodes.clear();
    UnLockClearNPC.clear();
    UnLockTree.clear();
    IsEggPlot = false;
    Eggs.clear();
    EggHouses.clear();
    PhoneVips.clear();
    Items.clear();
    BuildSlots();
    Key.clear();
    Book.assign(BookSize, false);
    // These two live in GlobalCache rather than in the record, so replacing the record's fields
    // would not reset them.
    GlobalCache::LevelNPC = 0;
    GlobalCache::StateType = GameStateType::None;
    InitData();
    InitMap();
}

// Slots are created once, empty, and stay in their lists; storing or removing a monster only
// changes a slot's Save. The box is laid out page by page: 2 pages of 3 slots give 0/0, 0/1, 0/2,
// 1/0, 1/1, 1/2.
void GlobalCacheData::BuildSlots() {
    const GlobalConfigData& config = GlobalSystem::Data();
    EntityBag.clear();
    for (int index = 0; index < config.Player_Entity_Number; ++index) {
        EntityBag.push_back(
            std::make_shared<SaveEntityBoxItem>(SaveEntityBoxItem{SaveEntityBoxItem::PartyPage, index}));
    }
    ItemEquips.clear();
    for (int index = 0; index < config.Player_Item_Number; ++index) {
        ItemEquips.push_back(std::make_shared<SaveBagItem>(SaveBagItem{index}));
    }
    EntityBox.clear();
    for (int page = 0; page < config.Player_Entity_Box_Page; ++page) {
        for (int index = 0; index < config.Player_Entity_Box_Number; ++index) {
            EntityBox.push_back(std::make_shared<SaveEntityBoxItem>(SaveEntityBoxItem{page, index}));
        }
    }
}

void GlobalCacheData::InitEntity(int index) {
    // A bad index throws here, before IsInit is set, so the game still counts as not started.
    const std::string& species = GlobalSystem::Data().Entity_Init_Select.at(index);
    LC::P("初始化数据");
    IsInit = true;
    InitSelect = index;
    PlayerSystem::AddEntity(SaveEntity::New(species, SaveEntity::FirstLevel), EntityCatchType::Lev6);
    PlayerSystem::OrderItem({SaveItem::New(3000), SaveItem::New("治疗瓶", 5), SaveItem::New("木葫芦", 5)});
}

void GlobalCacheData::InitMap() {
    // Without a position, the level list and the map answer their first entries.
    Section = GameSectionType::Land;
    Level = LevelNodeCombat = LevelNodeUI = "";
    const DataLevel& section = *DataSystem::GetLevel();
    const DataMap& map = *section.Map();
    const DataMapItem& start = *map.Now();

    Level = LevelHome = section.Now()->MapID;
    LevelNodeUI = LevelNodeUI2 = LevelNodeCombat = start.ID;
    LevelNodeHome = map.GetNodeCure()->ID;
    // Needs Level and LevelNodeUI from the lines above, and a MapTouchedNodes list that
    // BuildNewGame has already cleared.
    PlayerSystem::SetMapNodeTouched(Level, LevelNodeUI);
    Day = 1;
    LevelStageType = start.Type;
    Time = GlobalSystem::Data().Combat_Day_Time_Start;
}

void GlobalCacheData::InitState() {
    EnsureEggData();
    // Identifiers come first, so that every stored monster, in the box too, has a distinct one;
    // the loop below covers only those who fight.
    EnsureEntitySID();
    for (const SaveEntityPtr& monster : Entitys()) monster->ResetState(true);
}

void GlobalCacheData::InitData() {
    EnsureEggData();
    EnsureEntitySID();
    for (const SaveEntityPtr& monster : Entitys()) monster->InitData();
}

void GlobalCacheData::InitDay(bool isReset) {
    const int today = engine::Time::Today().day;
    if (today == ActiveDay) return;
    LC::Error(fmt::format("重置活动数据！now={0} dat ={1}", today, ActiveDay));
    ActiveDay = today;
    Active.clear();
    ActiveStoreGoods.clear();
    ActiveShow = 1;
    if (isReset) ActiveNoClear.clear();
    GlobalCache::Save();
}

int GlobalCacheData::DD() const {
    // The text holds the balance minus one: SetDD(100) stores "99", and reading adds the one back.
    // Go through this pair rather than using _DD directly.
    return engine::ParseInt(_DD).value() + 1;
}

void GlobalCacheData::SetDD(int value) {
    _DD = std::to_string(value - 1);
}

void GlobalCacheData::EnsureEggData() {
    for (const SaveEggPtr& egg : Eggs) egg->EggHouseID = SaveEggHouse::GetID(egg->EggHouseID);
}

SaveEggHousePtr GlobalCacheData::GetEggHouse(const std::string& id) {
    EnsureEggData();
    const std::string houseID = SaveEggHouse::GetID(id);
    const auto house = std::ranges::find(EggHouses, houseID, &SaveEggHouse::ID);
    if (house != EggHouses.end()) return *house;
    // The list holds shared pointers, so a house handed out earlier stays valid when the list
    // grows.
    return EggHouses.emplace_back(std::make_shared<SaveEggHouse>(SaveEggHouse{houseID}));
}

std::vector<SaveEggPtr> GlobalCacheData::GetEggs(const std::string& eggHouseID) {
    EnsureEggData();
    const std::string houseID = SaveEggHouse::GetID(eggHouseID);
    // Only the list is copied: the eggs are the record's own, and changes to them are kept.
    // Claimed and cancelled eggs are included until RemoveEgg takes them out.
    std::vector<SaveEggPtr> eggs = Eggs;
    std::erase_if(eggs, [&](const SaveEggPtr& egg) { return egg->EggHouseID != houseID; });
    return eggs;
}

void GlobalCacheData::AddEgg(const SaveEggPtr& egg) {
    if (!egg) return;
    Eggs.push_back(egg);
    EnsureEggData();
}

void GlobalCacheData::RemoveEgg(const SaveEggPtr& egg) {
    // Compares pointers, not SIDs, so pass the egg object that the record holds.
    const auto found = std::ranges::find(Eggs, egg);
    if (found != Eggs.end()) Eggs.erase(found);
}

SavePhoneVipPtr GlobalCacheData::GetPhoneVip(UIPhoneType type) {
    const auto membership = std::ranges::find(PhoneVips, type, &SavePhoneVip::Type);
    if (membership != PhoneVips.end()) return *membership;
    return PhoneVips.emplace_back(std::make_shared<SavePhoneVip>(SavePhoneVip{type}));
}

bool GlobalCacheData::IsPhoneVip(UIPhoneType type) const {
    // Searches without GetPhoneVip, which would add a record merely for being asked.
    return std::ranges::any_of(PhoneVips, [&](const auto& vip) { return vip->Type == type && vip->IsActive(); });
}
