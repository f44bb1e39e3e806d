#include "data/save/SaveRepair.h"

#include <limits>

#include "data/DataSystem.h"
#include "data/config/GlobalSystem.h"
#include "data/monster/SaveEntity.h"
#include "data/player/PlayerSystem.h"
#include "data/records/DataLevel.h"
#include "data/records/DataMap.h"
#include "data/records/DataSkill.h"
#include "data/records/Lookup.h"
#include "data/save/GlobalCacheData.h"
#include "data/save/SavedFields.h"
#include "frame/helpers/LC.h"
#include "frame/helpers/Lists.h"

namespace {

// Far beyond anything that play reaches, yet small enough that sums and game hours fit an int.
constexpr int CounterMax = 1'000'000'000, DayMax = 10'000'000, LevelMax = 999;
// What a team code can carry.
constexpr int StatValueMax = 99;

void Require(bool isSound, const char* field) {
    if (!isSound) throw std::runtime_error(fmt::format("{} is damaged", field));
}

void Clamp(int& value, int min, int max) {
    value = std::clamp(value, min, max);
}

template <class Record>
void ClampCounters(Record& record) {
    ForEachSavedField<Record>([&](auto field) {
        if constexpr (std::is_same_v<decltype(record.*field), int&>) Clamp(record.*field, -CounterMax, CounterMax);
    });
}

template <class Record>
void ClampCounters(std::vector<Record>& records) {
    for (Record& record : records) ClampCounters(record);
}

template <class Record>
void ClampCounters(std::vector<std::shared_ptr<Record>>& records) {
    std::erase(records, nullptr);
    for (const auto& record : records) ClampCounters(*record);
}

void RepairStats(DataPacket& packet) {
    for (const DataEntityType stat : EntityStats) {
        packet.SetData(stat, std::clamp(engine::ParseInt(packet.GetData(stat)).value_or(0), 0, StatValueMax));
    }
}

// The monster page looks up every skill, while the battle passes over the ones it lacks. One left without any keeps the
// last that its species learns by its level and that can knock out an opponent, so that it can still win a battle;
// content-check demands one at level 1.
void RepairSkills(SaveEntity& monster) {
    std::erase_if(monster.Skills, [](const std::string& id) {
        const bool isKnown = DataSystem::IsSkill(id);
        if (!isKnown) LC::Error("存档中的技能不存在=" + id);
        return !isKnown;
    });
    if (!monster.Skills.empty()) return;
    const std::vector<std::string> learnt = DataSystem::GetSkillAll(monster.Data().ID, monster.Level);
    const auto kept = std::find_if(learnt.rbegin(), learnt.rend(), [](const std::string& id) {
        const DataSkill* skill = DataSystem::DictSkill().ValueOr(id, nullptr);
        return skill && skill->CanKill();
    });
    if (kept != learnt.rend()) monster.Skills = {*kept};
}

void RepairMonster(const SaveEntityPtr& monster) {
    if (!monster) return;
    // The battle throws the monster's gourd to send it out.
    if (!DataSystem::DictItem().Contains(monster->HuluID)) monster->HuluID = SaveEntity::DefaultHuluID;
    ClampCounters(*monster);
    Clamp(monster->Level, 1, LevelMax);
    Clamp(monster->Exp, 0, CounterMax);
    Clamp(monster->SP, 1, CounterMax);
    Clamp(monster->HPNow, 0, CounterMax);
    RepairSkills(*monster);
    RepairStats(monster->DPInd);
    RepairStats(monster->DPStrive);
}

// Nothing can be shown, sorted or sold without its item record.
void RepairStacks(SaveItemList& stacks) {
    ClampCounters(stacks);
    std::erase_if(stacks, [](const SaveItemPtr& stack) {
        const auto& items = DataSystem::DictItem();
        const bool isKnown = items.Contains(stack->ID) && (!stack->IsMoney || items.Contains(stack->MoneyID));
        if (!isKnown) LC::Error("存档中的道具不存在=" + stack->ID);
        return !isKnown;
    });
    for (const SaveItemPtr& stack : stacks) Clamp(stack->Number, 0, CounterMax);
}

void RepairEggs(GlobalCacheData& record) {
    const int slotCount = std::ranges::max(GlobalSystem::Data().UI_Egg_Member_Slot.Values());
    ClampCounters(record.EggHouses);
    ClampCounters(record.Eggs);
    for (const SaveEggPtr& egg : record.Eggs) {
        Require(egg->SlotIndex >= -1 && egg->SlotIndex < slotCount, "Eggs");
        RepairMonster(egg->Child);
    }
}

// Whether the slots have the indexes 0 to `count` - 1, once each and in any order.
template <class Slot>
bool IsNumbered(const std::vector<std::shared_ptr<Slot>>& slots, int count) {
    std::set<int> indexes;
    for (const auto& slot : slots) {
        if (slot && slot->Index >= 0 && slot->Index < count) indexes.insert(slot->Index);
    }
    return std::ssize(slots) == count && std::ssize(indexes) == count;
}

void RepairSlots(GlobalCacheData& record) {
    const GlobalConfigData& config = GlobalSystem::Data();
    Require(IsNumbered(record.ItemEquips, config.Player_Item_Number), "ItemEquips");
    for (const SaveBagItemPtr& slot : record.ItemEquips) {
        if (!DataSystem::DictItem().Contains(slot->ID)) slot->ID.clear();
    }

    Require(IsNumbered(record.EntityBag, config.Player_Entity_Number), "EntityBag");
    for (const SaveEntityBoxItemPtr& slot : record.EntityBag) {
        slot->Page = SaveEntityBoxItem::PartyPage;
        RepairMonster(slot->Save);
    }

    // A box slot never moves, so its place in the list says where it is.
    const int pageSize = config.Player_Entity_Box_Number;
    Require(std::ssize(record.EntityBox) == config.Player_Entity_Box_Page * pageSize, "EntityBox");
    for (int position = 0; const SaveEntityBoxItemPtr& slot : record.EntityBox) {
        Require(slot != nullptr, "EntityBox");
        slot->Page = position / pageSize;
        slot->Index = position++ % pageSize;
        RepairMonster(slot->Save);
    }
}

void RepairProgress(GlobalCacheData& record) {
    const GlobalConfigData& config = GlobalSystem::Data();
    Clamp(record.InitSelect, -1, std::ssize(config.Entity_Init_Select) - 1);
    Clamp(record.Day, 1, DayMax);
    Clamp(record.Time, 0, static_cast<int>(config.Combat_Day_Time) - 1);
    ClampCounters(record.PhoneVips);
    ClampCounters(record.UnLockTree);
    for (SaveItemNPC& trainer : record.UnLockClearNPC) Clamp(trainer.Level, 0, CounterMax);
    for (auto* values : {&record.Active, &record.ActiveNoClear}) ClampCounters(*values);
    record.Book.resize(GlobalCacheData::BookSize);
}

// The map, if it is one of the section's and `node` is a node of it that the player can stand on.
const DataMap* FindPlace(const DataLevel& section, const std::string& map, const std::string& node) {
    if (std::ranges::find(section.Levels, map, &DataLevelInfo::MapID) == section.Levels.end()) return nullptr;
    const DataMap* found = DataSystem::DictMap().ValueOr(map, nullptr);
    return found && Lookup::Find(found->Items, node) ? found : nullptr;
}

// A position or a home that names no node is replaced: the player goes home, or to where a new game starts when home is
// lost too, and a lost home becomes the new game's.
void RepairPosition(GlobalCacheData& record) {
    const DataLevel& section = *DataSystem::GetLevel(record.Section);
    if (section.Levels.empty()) return;
    const DataMap* first = DataSystem::DictMap().ValueOr(section.Levels.front().MapID, nullptr);
    // A map without nodes is a fault of the content, which the node screen reports.
    const DataMapItem* start = first ? Lookup::First(first->Items) : nullptr;
    if (!start) return;

    const bool isHomeKnown = FindPlace(section, record.LevelHome, record.LevelNodeHome);
    if (!FindPlace(section, record.Level, record.LevelNodeUI)) {
        LC::Error("存档中的位置不存在=" + PlayerSystem::Com({record.Level, record.LevelNodeUI}));
        record.Level = isHomeKnown ? record.LevelHome : first->ID;
        record.LevelNodeUI = record.LevelNodeUI2 = isHomeKnown ? record.LevelNodeHome : start->ID;
        AddOnce(record.MapTouchedNodes, PlayerSystem::Com({record.Level, record.LevelNodeUI}));
    }
    if (!isHomeKnown) {
        record.LevelHome = first->ID;
        record.LevelNodeHome = first->GetNodeCure()->ID;
    }
    // Taking a move back returns to it.
    if (!FindPlace(section, record.Level, record.LevelNodeUI2)) record.LevelNodeUI2 = record.LevelNodeUI;
}

// A setting is sound if the settings form has a label for it.
void RepairSettings(GlobalCacheData& record) {
    const GlobalConfigString& labels = GlobalSystem::String();
    const GlobalCacheData defaults;
    if (!labels.Dict_UI_Set_Speed.Contains(record.Set_Speed)) record.Set_Speed = defaults.Set_Speed;
    if (!labels.Dict_UI_Set_FPS.Contains(record.Set_FPS)) record.Set_FPS = defaults.Set_FPS;
}

}  // namespace

void RepairLoadedRecord(GlobalCacheData& record) {
    RepairSettings(record);
    // All else in an unstarted game is about to be built anew.
    if (!record.IsInit) return;
    const std::optional<int> money = engine::ParseInt(record._DD);
    Require(money && *money < std::numeric_limits<int>::max(), "_DD");
    RepairSlots(record);
    RepairEggs(record);
    RepairStacks(record.Items);
    RepairStacks(record.ActiveStoreGoods);
    RepairProgress(record);
    RepairPosition(record);
}
