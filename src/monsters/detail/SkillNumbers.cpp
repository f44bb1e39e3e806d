/*
 * Turns a skill's values into five blocks of Chinese text, built by small helpers from the skill
 * record and the name tables of the global config. SkillNumbers calls the helpers and fixes the
 * order of the blocks. The detail form fills its text fields by position, so a block with nothing
 * to say stays in the list as an empty string.
 */
#include "monsters/detail/SkillNumbers.h"

#include "data/DataSystem.h"
#include "data/Mathg.h"
#include "data/config/GlobalSystem.h"
#include "engine/core/Strings.h"

namespace {

std::string Blow(const DataSkill& skill) {
    const GlobalConfigData& config = GlobalSystem::Data();
    std::string text = "等阶：" + config.Dict_Skill_Level[skill.Level()];
    text += "\n类型：" + GlobalSystem::String().Dict_UI_Entity_AttackType[skill.TypeAtt()];
    text += "\n作用：" + config.Dict_Skill_Effect[skill.TypeEff()] + "\n";
    text += Format("爆炸：{0}\n", skill.Aoe());
    text += Format("击退：{0}\n", skill.AttRepel());
    text += Format("准备时间：{0}\n", skill.AttTime());
    text += Format("发射间隔：{0}\n", skill.AttIntervalue());
    text += Format("单次伤害：{0}\n", skill.AttackInfo());
    text += Format("数量：{0}\n", skill.Number());
    return text + Format("延时：{0}\n", skill.Time());
}

std::string Flight(const DataSkill& skill) {
    const GlobalConfigData& config = GlobalSystem::Data();
    // Only an attack looks up its way of creation; the other effect types get the fixed caption.
    const bool isShot = skill.TypeEff() == DataEffectType::Attack;
    std::string text = isShot ? "表现类型：" + config.Dict_Skill_Create[skill.TypeCreate()] + "\n" : "表现类型：直接\n";
    text += "飞行状态：" + config.Dict_Skill_FlyState[skill.TypeFlyState()] + "\n";
    text += Format("速度：{0}\n", skill.Speed());
    text += Format("加速度：{0}\n", skill.SpeedR());
    text += Format("跟踪：{0}\n", skill.Guided());
    text += Format("抛射曲线：{0}\n", skill.GuidedAngle());
    text += Format("射程：{0}\n", skill.Distance());
    return text + Format("散布角度：{0}\n", skill.OffsetAngle());
}

std::string Buffs(const std::string& buffText) {
    // A text of fewer than two characters counts as no buffs, so a lone "0" gives an empty block.
    return engine::CharacterCount(buffText) >= 2 ? Mathg::GetBuffInfo(buffText) : "";
}

}  // namespace

std::vector<std::string> SkillNumbers(const DataSkill& skill) {
    const bool givesBuffs = skill.TypeEff() == DataEffectType::Attack || skill.TypeEff() == DataEffectType::Buff;
    // With a null spawn, be it from the flag or from the lookup, the last two blocks stay empty.
    const DataSpawn* spawn = skill.HasAddSpawn() ? DataSystem::GetSpawn(skill.AddSpawn()) : nullptr;
    return {Blow(skill), Flight(skill), givesBuffs ? Buffs(skill.AddValue()) : "",
            spawn ? Mathg::GetSpawnInfo(spawn) : "", spawn ? Buffs(spawn->AddValue()) : ""};
}
