/*
 * Builds the Chinese texts that describe the date, buffs and spawns, and works out picture sizes
 * and scales. GetBuffInfo takes a buff text apart through CombatBuffData and lets BuffEffectInfo
 * word the part that depends on the kind of buff. The labels come from the tables of
 * GlobalSystem::Data(), which throw on a key they lack. The size functions answer zero for
 * unusable input, and SetImageScale ignores such a size, so their results can be passed straight
 * on.
 */
#include "data/Mathg.h"

#include "data/config/GlobalSystem.h"
#include "data/records/CombatBuffData.h"
#include "data/records/DataSpawn.h"
#include "frame/helpers/Mathc.h"

namespace {

constexpr int MonthDays = 30, YearMonths = 12, Noon = 12;

bool HasArea(Vec2 size) {
    return size.x > 0 && size.y > 0;
}

// The kind decides which fields have a meaning. Class shows a chance, an element and a duration;
// Add shows a stat, a strength and a duration; the remaining kind shows a stat, a chance and a
// strength, but no duration.
std::string BuffEffectInfo(const CombatBuffData& buff) {
    const GlobalConfigData& config = GlobalSystem::Data();
    const std::string duration = Format("持续时间：{0} 秒\n", buff.Timer);
    if (buff.Type == CombatBuffType::Class) {
        // For this kind Add holds the number of an element rather than an amount.
        const std::string& element = config.Dict_EntityClassType[static_cast<DataEntityClassType>(buff.Add)];
        return "\n概率：" + buff.ValueStr() + "\n变化：" + element + "\n" + duration;
    }
    const std::string attribute = "\n作用类型：" + config.Dict_Entity_Type_UI[buff.TypeAtb];
    const std::string strength = "\n幅度：" + buff.ValueStr() + "\n";
    if (buff.Type == CombatBuffType::Add) return attribute + strength + duration;
    return attribute + "\n概率：" + buff.RandomStr() + strength;
}

}  // namespace

// The hour stays in 24-hour form behind the half of the day: 15 reads "下午 15 点".
std::string Mathg::GetGameTimeInfo(int day, int time) {
    return Format("第 {0} \n{1} {2} 点", Mathc::GetDayInfo(day, MonthDays, YearMonths), time > Noon ? "下午" : "上午",
                  time);
}

std::string Mathg::GetBuffInfo(const std::string& str) {
    std::string info;
    for (const CombatBuffData& buff : CombatBuffData::GetBuffTemplates(str)) {
        info += "增益：" + buff.Key + "\n类型：" + GlobalSystem::Data().Dict_CombatBuffType[buff.Type];
        info += BuffEffectInfo(buff) + Format("次数：{0}\n\n", buff.Count);
    }
    return info;
}

// The spawn must not be null.
std::string Mathg::GetSpawnInfo(const DataSpawn* spawn) {
    std::string info = "障碍：" + spawn->ID + "\n说明：" + spawn->Text();
    info += "\n类型：" + GetSpawnKindInfo(spawn->Type()) + "\n目标：" + GetSpawnTargetInfo(spawn->Target()) + "\n";
    info += Format("生命：{0}\n", spawn->HP());
    info += Format("攻击：{0}\n", spawn->Attack());
    info += Format("持续时间：{0}\n", spawn->LifeTime());
    info += Format("触发间隔：{0}\n", spawn->TriggerInterval());
    info += Format("触发次数：{0}\n", spawn->TriggerCount());
    // This line is left open; the next text starts with the line break.
    info += "触碰爆炸：" + GetBoolInfo(spawn->IsBoomOnTouch());
    return info + "\n死亡爆炸：" + GetBoolInfo(spawn->IsBoomOnDie()) + "\n";
}

std::string Mathg::GetSpawnKindInfo(DataSpawnKind type) {
    switch (type) {
        case DataSpawnKind::Mine: return "陷阱";
        case DataSpawnKind::Wall: return "墙体";
        case DataSpawnKind::Totem: return "图腾";
        default: return "其他";
    }
}

std::string Mathg::GetSpawnTargetInfo(DataSpawnTargetType type) {
    switch (type) {
        case DataSpawnTargetType::Enemy: return "敌方";
        case DataSpawnTargetType::SelfTeam: return "己方";
        case DataSpawnTargetType::All: return "全部";
        default: return "未知";
    }
}

// Sets the scale instead of multiplying the present one, so repeated calls do not add up: 200 x
// 100 to 100 x 50 gives 0.5 each time. The area check also prevents a division by zero.
void Mathg::SetImageScale(Ref<engine::Component> image, Vec2 originalSize, Vec2 changeSize) {
    if (!image || !HasArea(originalSize) || !HasArea(changeSize)) return;
    image->GetNode().SetLocalScale(changeSize / originalSize);
}

Vec2 Mathg::GetSpriteImageSize(const Sprite* sprite, float imagePixel, float spritePixel) {
    return sprite ? GetSpriteImageSize(sprite->size, imagePixel, spritePixel) : Vec2(0);
}

Vec2 Mathg::GetSpriteImageSize(Vec2 spriteSize, float imagePixel, float spritePixel) {
    if (!HasArea(spriteSize) || imagePixel <= 0 || spritePixel <= 0) return Vec2(0);
    // With 100 units for 32 pixels, a picture of 64 x 32 becomes 200 x 100, so its proportions are
    // kept.
    return spriteSize * imagePixel / spritePixel;
}
