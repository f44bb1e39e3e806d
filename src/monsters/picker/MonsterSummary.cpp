/*
 * Builds the two text blocks from a monster, or fixed placeholders without one. BaseText lists
 * name, classes, rank, level, egg group and gender, and InfoText the six individual values, the
 * skills and the talents.
 */
#include "monsters/picker/MonsterSummary.h"

#include "data/Format.h"
#include "data/monster/SaveEntity.h"
#include "data/records/DataEntity.h"
#include "monsters/ScreenHelpers.h"

namespace {

// Each attack stands beside the defence of its kind here, unlike on the detail form.
constexpr std::array IndTypes{DataEntityType::HP,   DataEntityType::Att,  DataEntityType::Def,
                              DataEntityType::Att2, DataEntityType::Def2, DataEntityType::Speed};
// Read by the same index as IndTypes, so both need the same order and length.
constexpr std::array IndNames{"生命", "物攻", "防御", "法强", "法抗", "速度"};
constexpr int MostNames = 4;

std::string GetGenderName(DataEntityGenderType type) {
    if (type == DataEntityGenderType::Man) return "雄性";
    return type == DataEntityGenderType::Woman ? "雌性" : "无性别";
}

void AppendNames(std::string& text, const std::vector<std::string>& ids, std::string (*getName)(const std::string&),
                 int count) {
    // Counts printed names, not ids: with the ids "", a, b and a count of 4, two lines are added.
    // With none printed, a single 无 stands there.
    int lines = 0;
    for (const std::string& id : ids) {
        if (id.empty()) continue;
        text += getName(id) + "\n";
        if (++lines >= count) break;
    }
    if (lines == 0) text += "无\n";
}

std::string BaseText(SaveEntity& save) {
    std::string text = "妖怪：" + save.Name();
    text += "\n主系别：" + screens::GetClassName(save.TypeClass());
    text += "\n副系别：" + (save.IsTypeClass2() ? screens::GetClassName(save.TypeClass2()) : "无");
    text += "\n等阶：" + save.TypeLevel() + "\n" + Format("等级：Lv{0}\n\n", save.Level);
    return text + "蛋组：" + screens::GetEggName(save.Data().TypeEgg()) + "\n性别：" + GetGenderName(save.TypeGender());
}

std::string InfoText(const SaveEntity& save) {
    std::string text = "个体值\n";
    for (size_t k = 0; k < IndTypes.size(); ++k)
        text += Format("{0}：{1}\n", IndNames[k], save.GetIndDataInt(IndTypes[k]));
    text += "\n技能：\n";
    AppendNames(text, save.Skills, screens::GetSkillName, MostNames);
    text += "\n天赋：\n";
    AppendNames(text, save.Talents, screens::GetTalentName, MostNames);
    return text;
}

}  // namespace

MonsterSummary MonsterSummary::Of(const SaveEntityPtr& save) {
    if (save) return {BaseText(*save), InfoText(*save)};
    // Mirrors the headings and order of InfoText, so the panel keeps its shape; a heading or value
    // changed there must be changed here too.
    return {"请选择妖怪", "个体值\n生命：-\n物攻：-\n防御：-\n法强：-\n法抗：-\n速度：-\n\n技能：\n-\n\n天赋：\n-"};
}
