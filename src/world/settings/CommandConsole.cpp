/*
 * Splits a line on spaces, looks up the first word in a table and hands all the words to the
 * function found there. Functions that take arguments parse and check them before they change
 * anything, so a refused line leaves the record as it was. The changes themselves go through the
 * player system or straight into the global cache.
 */
#include "world/settings/CommandConsole.h"

#include "data/DataScreens.h"
#include "data/DataSystem.h"
#include "data/GlobalCache.h"
#include "data/config/GlobalSystem.h"
#include "data/monster/SaveEntity.h"
#include "data/player/PlayerSystem.h"
#include "frame/helpers/Mathc.h"
#include "frame/helpers/Maths.h"

namespace {

// The words of a line; word 0 is the command.
class Words {
public:
    explicit Words(std::string_view line) : words(engine::Split(line, ' ')) {}

    bool Has(size_t index) const { return index < words.size(); }
    std::string Text(size_t index) const { return Has(index) ? words[index] : ""; }
    // There are three outcomes: a missing word gives `absent`, an integer gives its value, and
    // other text gives an empty optional, which callers take as a reason to stop.
    std::optional<int> Number(size_t index, int absent) const {
        return Has(index) ? engine::ParseInt(words[index]) : absent;
    }

private:
    std::vector<std::string> words;
};

void Tell(const std::string& message) {
    DataScreens::Get().GetTip(message);
}

// Passes `isKnown` through, so that a caller can test a name and report it in one condition.
bool Require(bool isKnown, std::string_view what, const std::string& id) {
    if (!isKnown) Tell(fmt::format("没有这个{}：{}", what, id));
    return isKnown;
}

bool RequireSpecies(const std::string& id) {
    return Require(DataSystem::IsEntity(id), "妖怪", id);
}

void AddEntity(const Words& words) {
    const auto level = words.Number(2, 1), catchKind = words.Number(3, 0);
    // The numbers are tested first, so a malformed one ends the command silently even when the
    // species is unknown too.
    if (!level || !catchKind || !RequireSpecies(words.Text(1))) return;
    std::vector<std::string> skills = Maths::SplitReNull(words.Text(4), ',', 1);
    // Every skill is checked before the monster is made, so one unknown name drops the whole
    // command.
    for (const std::string& skill : skills) {
        if (!Require(DataSystem::IsSkill(skill), "技能", skill)) return;
    }
    // Cuts surplus skills from the end: with a limit of 4, six names keep the first four. Without
    // the min, a shorter list would be padded with empty names.
    skills.resize(std::min<size_t>(skills.size(), GlobalSystem::Data().Skill_Number));

    // A new monster keeps its level within 1 and the highest level by itself.
    const SaveEntityPtr monster = SaveEntity::New(words.Text(1), *level);
    // With no skills named, the monster keeps those that it was made with.
    if (!skills.empty()) monster->Skills = std::move(skills);
    // A kind beyond the last raises every stat, and one below the first none.
    PlayerSystem::AddEntity(monster, static_cast<EntityCatchType>(*catchKind));
}

void AddRandomEntity(const Words& words) {
    const std::vector<std::string> species = DataSystem::GetEntityIDArray();
    if (species.empty()) return Tell("没有可随机添加的妖怪");
    const auto level = words.Number(1, SaveEntity::FirstLevel);
    if (!level) return Tell("等级参数错误");
    PlayerSystem::AddEntity(SaveEntity::New(Mathc::Random(species), *level), EntityCatchType::None);
}

void Go(const Words& words) {
    if (!words.Has(2)) return;
    const std::string map = words.Text(1), node = words.Text(2);
    const auto& levels = DataSystem::GetLevel()->Levels;
    // The map must be in the level list as well as in the map table. Both are settled before
    // GetMap, whose nodes are then searched for the place.
    const bool isListed = std::ranges::find(levels, map, &DataLevelInfo::MapID) != levels.end();
    if (!Require(isListed && DataSystem::DictMap().Contains(map), "地图", map)) return;
    const auto& nodes = DataSystem::GetMap(map)->Items;
    if (!Require(std::ranges::find(nodes, node, &DataMapItem::ID) != nodes.end(), "地点", node)) return;
    Tell("传送 To：" + map + " 地图的：" + node);
    GlobalCache::InitHome(map, node, true);
}

void AddItem(const Words& words) {
    const std::string id = words.Text(1);
    const auto number = words.Number(2, 1);
    // A negative stack would take items away and could leave fewer than none.
    if (!number || *number < 0 || !Require(DataSystem::DictItem().Contains(id), "道具", id)) return;
    PlayerSystem::OrderItem(SaveItem::New(id, *number));
}

void AddGold(const Words& words) {
    // Unlike the other counts, the amount has no default. With 50 held, -80 is raised to -50 and
    // leaves zero; with -20 held, the floor is min(20, 0) = 0, so a negative amount changes
    // nothing.
    const auto amount = engine::ParseInt(words.Text(1));
    if (!amount) return;
    // A negative amount takes money away, but makes no debt and gives nothing back from one.
    PlayerSystem::OrderItem(SaveItem::New(std::max(*amount, std::min(-GlobalCache::Data().DD(), 0))));
}

void AwardEgg(const Words& words) {
    const auto kind = words.Number(2, 0), vCount = words.Number(3, 0);
    if (!kind || !vCount || !RequireSpecies(words.Text(1))) return;
    // The range is tested before the cast. A kind outside it becomes Default instead of ending the
    // command, and the count is likewise clamped, not refused.
    const bool isKind = *kind >= 0 && *kind < ToInt(SaveItemEntityType::End);
    const auto eggKind = isKind ? static_cast<SaveItemEntityType>(*kind) : SaveItemEntityType::Default;
    PlayerSystem::OrderItem(SaveItem::New(words.Text(1), eggKind, std::clamp<int>(*vCount, 0, EntityStats.size()), 0));
}

void AddPlainEgg(const Words& words) {
    if (!words.Number(2, 0) || !words.Number(3, 0) || !RequireSpecies(words.Text(1))) return;
    PlayerSystem::AddItem(SaveItem::New(words.Text(1), SaveItemEntityType::Default, 0, 0));
}

void UnlockBook(const Words&) {
    Tell("解锁图鉴");
    // Replaces the whole list, so its length becomes BookSize whatever it was before.
    GlobalCache::Data().Book.assign(GlobalCacheData::BookSize, true);
}

struct Command {
    std::string_view name;
    void (*run)(const Words&);
};

// Names here must be in lower case, because Run lowers the typed word before it compares them.
constexpr Command Commands[] = {
    {"addentity", AddEntity},
    {"addentityr", AddRandomEntity},
    {"go", Go},
    {"additem", AddItem},
    {"addgold", AddGold},
    {"additem2", AwardEgg},
    {"additem3", AddPlainEgg},
    {"book", UnlockBook},
};

}  // namespace

// An empty line has an empty command word, which matches no entry and is answered as unknown.
void CommandConsole::Run(std::string_view line) {
    const Words words(line);
    const auto command = std::ranges::find(Commands, Maths::ToLower(words.Text(0)), &Command::name);
    if (command == std::end(Commands)) return Tell("未知命令");
    command->run(words);
}
