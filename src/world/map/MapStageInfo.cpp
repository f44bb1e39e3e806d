/*
 * Composes the text that describes a map node. GetEventInfo picks a description by the kind of
 * node and puts the record's own Info below it. Trainers and wild groups both collect levels and
 * counts, which DescribeStrength condenses into ranges. IDs that are empty or unknown to the map
 * are skipped, and if none is left the description is empty.
 */
#include "world/map/MapStageInfo.h"

#include <numeric>

#include "data/DataSystem.h"
#include "data/monster/SaveEntity.h"

namespace {

std::string DescribePassage(const DataMapItem& item) {
    const auto* target = DataSystem::DictMap().Find(item.ValueMapID());
    return target ? "目标：" + (*target)->Name : "";
}

// Both lists must be filled once levels is, since minmax has no answer for an empty range; the
// callers add a count with each trainer or group. Levels 5 and 8 with counts 2 and 2 read "5-8级"
// and "2只".
std::string DescribeStrength(const std::vector<int>& levels, const std::vector<int>& counts) {
    if (levels.empty()) return "";
    const auto [lowest, highest] = std::ranges::minmax(levels);
    const auto [fewest, most] = std::ranges::minmax(counts);
    return "等级：" + MapStageInfo::GetRange(lowest, highest) + "级\n数量：" + MapStageInfo::GetRange(fewest, most) +
           "只";
}

std::string PartOfDay(size_t index) {
    constexpr std::array names{"白天", "傍晚", "夜晚"};
    // Index 3 and above have no name and are numbered from 1, so index 3 gives "时段4".
    return index < names.size() ? names[index] : fmt::format("时段{0}", index + 1);
}

}  // namespace

std::string MapStageInfo::GetEventInfo(const DataMapItem& item) const {
    std::string text;
    if (item.IsMap()) text = DescribePassage(item);
    // Each check overwrites the text before it, so for a node of several kinds the last match
    // counts.
    if (item.IsNPC()) text = DescribeTrainers(item);
    if (item.IsEnemy()) text = DescribeWild(item);
    if (!text.empty() && !item.Info.empty()) text += "\n";
    return text + item.Info;
}

std::string MapStageInfo::DescribeTrainers(const DataMapItem& item) const {
    std::vector<int> levels, counts;
    for (const std::string& id : item.Values) {
        const DataMapNPC* trainer = id.empty() ? nullptr : map.GetNPC(id);
        if (!trainer) continue;
        std::ranges::copy(trainer->Levels(), std::back_inserter(levels));
        counts.push_back(static_cast<int>(trainer->Entitys().size()));
    }
    return DescribeStrength(levels, counts);
}

std::string MapStageInfo::DescribeWild(const DataMapItem& item) const {
    std::vector<int> levels, counts;
    std::vector<std::string> names;
    for (const std::string& id : item.Values) {
        const DataMapEnemy* group = id.empty() ? nullptr : map.GetEnemy(id);
        if (!group) continue;
        levels.insert(levels.end(), {group->level, group->levelMax()});
        // A Number below 1 still counts as one monster.
        counts.insert(counts.end(), {std::max(group->Number, 1), group->NumberMax()});
        names.push_back(GetEntityNames(*group));
    }
    // Returns before the heading is added, which would otherwise stand alone.
    if (names.empty()) return "";

    std::string text = DescribeStrength(levels, counts);
    // A single group needs no split by time of day.
    if (names.size() == 1) return text + "\n分布：" + names.front();
    text += "\n分布";
    for (size_t i = 0; i < names.size(); ++i) text += "\n" + PartOfDay(i) + "：" + names[i];
    return text;
}

std::string MapStageInfo::GetEntityNames(const DataMapEnemy& enemy) const {
    const std::vector<std::string> ids = enemy.Entitys();
    std::vector<int> weights = enemy.EntityProbs();
    // Summed before the resize, so weights without a monster still count towards the total.
    const auto total = static_cast<float>(std::reduce(weights.begin(), weights.end()));
    // Monsters without a weight get 0 here, which also keeps the index below within range.
    weights.resize(ids.size());

    std::string names;
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i > 0) names += "、";
        // Weights 3 and 1 give shares of 0.75 and 0.25, and a share below EntityHideRate hides the
        // name. A total of 0 hides all names and is tested first, so nothing is divided by it.
        if (total <= 0 || static_cast<float>(weights[i]) / total < EntityHideRate) {
            names += "???";
        } else {
            // Custom monsters are looked up in the map's own records, the others in the general
            // ones.
            names += enemy.IsCustom ? map.GetEntity(ids[i])->Name() : DataSystem::GetEntity(ids[i])->Name;
        }
    }
    return names;
}

std::string MapStageInfo::GetRange(int min, int max) {
    // Equal ends collapse: 5 and 5 give "5", 5 and 8 give "5-8".
    return min == max ? fmt::to_string(min) : fmt::format("{0}-{1}", min, max);
}
