#include "battle/ai/AIThinkSkill.h"

#include "data/DataSystem.h"

AIThinkSkill::AIThinkSkill(const DataSkill& skill)
    : Data(skill), Cache(*DataSystem::GetSkillCache(&skill)), Number(Cache.Number) {}

void AIThinkSkill::InitCastPlans(const Fighter& entity, const Fighter& enemy) {
    CastPlans.clear();
    for (int shot = 0; shot < std::max(Cache.Number, 1); ++shot) {
        CastPlans.push_back(SkillCastPlan::Create(entity, enemy, Data));
    }
}

void AIThinkSkill::BindTarget(const Fighter& enemy) {
    for (SkillCastPlan& plan : CastPlans) plan.BindTarget(enemy);
}

bool AIThinkSkill::IsTargetRequired() const {
    return Cache.TypeEff != DataEffectType::Cure && Cache.TypeEff != DataEffectType::Buff;
}

bool AIThinkSkill::IsMeleeSkill() const {
    return IsTargetRequired() && Cache.TypeEff != DataEffectType::Attack;
}

float AIThinkSkill::GetCurrentInterval() const {
    const float windUp = ShotsFired() == 0 ? Cache.AttTime : 0;
    return std::max(windUp + Cache.AttIntervalue, 0.0001f);
}

SkillCastPlan& AIThinkSkill::CurrentPlan() {
    return CastPlans.at(Mathc::Limit(ShotsFired(), 0, static_cast<int>(CastPlans.size()) - 1));
}

int AIThinkSkill::ShotsFired() const {
    return Cache.Number - Number;
}
