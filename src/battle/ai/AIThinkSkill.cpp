/*
 * Counts the shots of one skill and hands out the aim of the next. InitCastPlans has to run before
 * CurrentPlan, which throws on an empty list.
 */
#include "battle/ai/AIThinkSkill.h"

#include "data/DataSystem.h"
#include "data/monster/SaveEntityControl.h"

AIThinkSkill::AIThinkSkill(const DataSkill& skill)
    : Data(skill), Cache(*DataSystem::GetSkillCache(&skill)), Number(Cache.Number) {}

void AIThinkSkill::InitCastPlans(const Fighter& entity, const Fighter& enemy) {
    CastPlans.clear();
    // At least one plan is made, so CurrentPlan has an answer even when Number is 0.
    for (int shot = 0; shot < std::max(Cache.Number, 1); ++shot) {
        CastPlans.push_back(std::make_shared<SkillCastPlan>(SkillCastPlan::Create(entity, enemy, Data)));
    }
}

void AIThinkSkill::BindTarget(const Fighter& enemy) {
    for (const auto& plan : CastPlans) plan->BindTarget(enemy);
}

bool AIThinkSkill::IsTargetRequired() const {
    return SaveEntityControl::IsCombatSkill(Data);
}

bool AIThinkSkill::IsMeleeSkill() const {
    return IsTargetRequired() && Cache.TypeEff != DataEffectType::Attack;
}

float AIThinkSkill::GetCurrentInterval() const {
    // With AttTime 1 and AttIntervalue 0.5 the first shot waits 1.5 seconds and each later one
    // 0.5.
    const float windUp = ShotsFired() == 0 ? Cache.AttTime : 0;
    return std::max(windUp + Cache.AttIntervalue, 0.0001f);
}

std::shared_ptr<SkillCastPlan> AIThinkSkill::CurrentPlan() const {
    // With 3 of 3 shots fired the index 3 is past the end and becomes 2, the last plan.
    return CastPlans.at(Mathc::Limit(ShotsFired(), 0, static_cast<int>(CastPlans.size()) - 1));
}

int AIThinkSkill::ShotsFired() const {
    return Cache.Number - Number;
}
