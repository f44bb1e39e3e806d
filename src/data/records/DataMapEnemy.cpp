/*
 * Draws wild monsters from weighted groups and works out a trainer's team and prize. Members,
 * weights and levels are stored as text and split again on each call. A wild draw runs from
 * NewEntity through NowEntityID to EntityNowIndex, and the index counts for both the weights and
 * the members.
 */
#include "data/records/DataMapEnemy.h"

#include <numeric>

#include "data/config/GlobalSystem.h"
#include "data/monster/SaveEntity.h"
#include "data/records/Lookup.h"
#include "frame/helpers/LC.h"
#include "frame/helpers/Mathc.h"
#include "frame/helpers/Maths.h"

std::vector<std::string> DataMapEnemy::Entitys() const {
    return Maths::SplitReNull(EntityStr, ' ', 1);
}

std::vector<int> DataMapEnemy::EntityProbs() const {
    return Maths::SplitToInt(EntityPropStr);
}

int DataMapEnemy::EntityNowIndex() const {
    return Mathc::RandomIndex(EntityProbs());
}

std::string DataMapEnemy::NowEntityID() const {
    const std::vector<std::string> members = Entitys();
    // Three members with two weights answer "", since a drawn index would no longer belong to a
    // known member.
    if (members.empty() || members.size() != EntityProbs().size()) {
        LC::Error("刷怪id=" + ID + ",权重与妖怪的数量不一致");
        return "";
    }
    return members[EntityNowIndex()];
}

SaveEntityPtr DataMapEnemy::NewEntity(const SaveEntityList& templates, const std::string& place) const {
    const std::string id = NowEntityID();
    // NowEntityID has already logged the mismatch.
    if (id.empty()) return nullptr;
    if (!IsCustom) return SaveEntity::New(id, SaveEntity::FirstLevel);
    // The copy keeps the battle from changing the map's template.
    if (const SaveEntityPtr found = Lookup::FindTemplate(templates, id)) return found->Copy();
    LC::Error(place + "，刷怪id=" + ID + ",未配置该SID=" + id);
    return nullptr;
}

int DataMapEnemy::levelNow() const {
    return Mathc::RandomMax(level, levelMax());
}

int DataMapEnemy::NumberMax() const {
    return std::max(1, Number) + NumberAdd;
}

// Number 0 with NumberAdd 2 has an upper bound of 3; a draw below 1 is raised to 1.
int DataMapEnemy::NumberNow() const {
    return std::max(1, Mathc::RandomMax(Number, NumberMax()));
}

std::vector<std::string> DataMapNPC::Entitys() const {
    return Maths::SplitReNull(EntityStr, ' ', 1);
}

std::vector<int> DataMapNPC::Levels() const {
    return Maths::SplitToInt(LevelStr);
}

// The average is cut to a whole number: levels 10, 11 and 13 give 34 / 3 = 11.
int DataMapNPC::Level() const {
    const std::vector<int> levels = Levels();
    if (levels.empty()) return 0;
    return std::accumulate(levels.begin(), levels.end(), 0) / static_cast<int>(levels.size());
}

// The prize is a multiple of ten. Level 20 with Data_Money_Add 10 gives a factor of 3; with
// Data_Money_Base 52 and ValueMul 1 that is 156, rounded to 160.
int DataMapNPC::Value() const {
    const GlobalConfigData& config = GlobalSystem::Data();
    const float levelFactor = static_cast<float>(Level()) / static_cast<float>(config.Data_Money_Add) + 1.0f;
    return 10 * Mathc::RoundInt(levelFactor * (ValueMul * static_cast<float>(config.Data_Money_Base)) / 10.0f, 0);
}

// Rounding up comes after the factor, so this need not be a multiple of ten.
int DataMapNPC::GetMoney(int levelNPC) const {
    return Mathc::CeilToInt(GlobalSystem::Data().Dict_NPC_Level_Good[levelNPC] * static_cast<float>(Value()));
}
