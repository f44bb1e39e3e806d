// The queries of DataSystem that go beyond a lookup: evolution lines, learn lists, the talent roll and reward draws.
#include <unordered_set>

#include "data/DataSystem.h"
#include "data/config/GlobalSystem.h"
#include "data/monster/SaveEntity.h"
#include "data/save/SaveItem.h"
#include "frame/helpers/LC.h"
#include "frame/helpers/Lists.h"
#include "frame/helpers/Mathc.h"

namespace {

// A lower bound for LearnRows that also lets in rows at level 0 or below.
constexpr int BeforeAnyLevel = std::numeric_limits<int>::min();

// The rows above one level and up to another, in the order of the record.
std::vector<DataSkillStudy> LearnRows(const std::string& species, int above, int upTo) {
    std::vector<DataSkillStudy> rows;
    for (const DataSkillStudy& row : DataSystem::GetEntity(species)->SkillList) {
        // The lower bound is excluded and the upper one included: from 5 to 8 takes levels 6, 7
        // and 8. Consecutive level-ups thus never report a row twice. Rows without a skill are
        // passed over.
        if (!row.Skill.empty() && row.Level > above && row.Level <= upTo) rows.push_back(row);
    }
    return rows;
}

// Takes the rows by value, so that the names can be moved out. The stable sort keeps the record's
// order among skills of one level.
std::vector<std::string> SkillsByLevel(std::vector<DataSkillStudy> rows) {
    std::ranges::stable_sort(rows, {}, &DataSkillStudy::Level);
    std::vector<std::string> skills;
    for (DataSkillStudy& row : rows) skills.push_back(std::move(row.Skill));
    return skills;
}

// Up to 49 gives one draw, 50 to 79 two, 80 to 98 three, and anything above that four.
int RollTalentDraws() {
    const int roll = Mathc::RandomMax(1, 100);
    if (roll <= 49) return 1;
    if (roll <= 79) return 2;
    return roll <= 98 ? 3 : 4;
}

void AddGood(SaveItemList& list, const SaveItem& good, bool isCombine) {
    // The end of the list stands for both "no such item yet" and "must not merge", so eggs and
    // uncombined draws get a row of their own.
    const auto same = isCombine && !good.IsEntity ? std::ranges::find(list, good.ID, &SaveItem::ID) : list.end();
    if (same == list.end()) {
        // A copy, because a later merge raises Number in this list and must not change the source
        // row.
        list.push_back(good.Copy());
    } else {
        (*same)->Number += good.Number;
    }
}

}  // namespace

// Scans every species, as records point only forward to what they evolve into. If several lead to
// the same one, the first in table order is returned.
std::string DataSystem::GetEntityEvolveParentID(const std::string& id) {
    for (const auto& [parent, species] : DictEntity()) {
        if (std::ranges::count(species->EvolveList, id, &DataEntityEvolve::Entity) > 0) return parent;
    }
    return "";
}

std::string DataSystem::GetEntityFirstID(std::string id) {
    if (id.empty()) return id;
    std::unordered_set<std::string> visited;
    while (true) {
        visited.insert(id);
        std::string parent = GetEntityEvolveParentID(id);
        // The visited set ends the walk if the records form a loop: with A and B evolving into
        // each other, starting from A returns B.
        if (parent.empty() || visited.contains(parent)) return id;
        id = std::move(parent);
    }
}

std::vector<std::string> DataSystem::GetEntityIDArray() {
    std::vector<std::string> ids;
    for (const auto& [id, species] : DictEntity()) {
        if (species->TypeLevel() == GlobalSystem::Data().Entity_Data_Level_ID && species->IsRandom()) ids.push_back(id);
    }
    return ids;
}

std::string DataSystem::GetSkill(const std::string& id, int level) {
    // Above level - 1 and up to level leaves exactly that level. If several skills share it, the
    // first in the record wins.
    const auto rows = LearnRows(id, level - 1, level);
    return rows.empty() ? "" : rows.front().Skill;
}

bool DataSystem::GetSkill(const SaveEntity& save) {
    return !GetSkill(save.ID, save.Level).empty();
}

std::vector<std::string> DataSystem::GetSkills(const std::string& id, int oldLevel, int newLevel) {
    std::vector<std::string> skills;
    // A skill listed at two levels in the range keeps its place at the lower one.
    for (const std::string& skill : SkillsByLevel(LearnRows(id, oldLevel, newLevel))) AddOnce(skills, skill);
    return skills;
}

std::string DataSystem::GetSkillLast(const std::string& id, int level) {
    const auto rows = LearnRows(id, BeforeAnyLevel, level);
    return rows.empty() ? "" : rows.back().Skill;
}

std::vector<std::string> DataSystem::GetSkillAll(const std::string& id, int level) {
    return SkillsByLevel(LearnRows(id, BeforeAnyLevel, level));
}

std::vector<std::string> DataSystem::GetSkillEnemy(const std::string& id, int level, int levelRange) {
    const int held = GlobalSystem::Data().Skill_Number;
    std::vector<std::string> skills = GetSkillAll(id, level);
    const int known = static_cast<int>(skills.size());
    // Drops the oldest skills, leaving the last levelRange + held. With 10 known, 4 held and a
    // range of 2, the first 4 go and 6 remain. With 3 known the difference is negative, and the
    // clamp makes it 0.
    skills.erase(skills.begin(), skills.begin() + std::clamp(known - (levelRange + held), 0, known));
    LC::P(skills);
    return Mathc::Random(skills, held);
}

const DataTalent* DataSystem::GetTalentOfName(const std::string& name) {
    for (const auto& [id, talent] : DictTalent()) {
        if (talent->Name == name) return talent;
    }
    return nullptr;
}

// The number of draws is an upper limit, since a talent drawn again is not added twice: draws of
// A, B, A give two talents.
std::vector<std::string> DataSystem::GetTalent(int typeWeight) {
    const int draws = RollTalentDraws();
    std::vector<const DataTalent*> candidates = DictTalent().Values();
    // Must leave the same talents in the same order as TalentWeights, because the drawn index is
    // applied to this list.
    std::erase_if(candidates, [](const DataTalent* talent) { return talent->IsUnique(); });
    if (candidates.empty()) return {};

    const std::vector<int>& weights = typeWeight == 1 ? ListTalentWeight2() : ListTalentWeight();
    std::vector<std::string> talents;
    for (int draw = 0; draw < draws; ++draw) AddOnce(talents, candidates[Mathc::RandomIndex(weights)]->ID);
    // Higher levels come first; talents of equal level stay in the order drawn.
    std::ranges::stable_sort(talents, std::greater(), [](const std::string& id) { return GetTalent(id)->Level(); });
    return talents;
}

SaveItemList DataSystem::GetGoods(const SaveItemList& Pool, int number, bool isCombine) {
    std::vector<int> weights;
    // One weight for each row, in pool order, so that a drawn index is also the row's index.
    for (const SaveItemPtr& row : Pool) weights.push_back(row->Odds);
    SaveItemList goods;
    for (int draw = 0; draw < number; ++draw) AddGood(goods, *Pool.at(Mathc::RandomIndex(weights)), isCombine);
    return goods;
}

SaveItemList& DataSystem::CombineGoods(SaveItemList& list, const SaveItemList& adds) {
    // Each good is merged into the list as it stands by then, so equal items within `adds` also
    // join: 2 and 3 of one ID become a single row of 5.
    for (const SaveItemPtr& good : adds) AddGood(list, *good, true);
    return list;
}
