// A skill in progress: how many shots are left, and the aim of each.
#pragma once

#include "battle/ai/SkillCastPlan.h"

class DataCacheSkill;

class AIThinkSkill {
public:
    explicit AIThinkSkill(const DataSkill& skill);
    void InitCastPlans(const Fighter& entity, const Fighter& enemy);
    void BindTarget(const Fighter& enemy);

    bool IsTargetRequired() const;
    bool IsMeleeSkill() const;
    // Seconds of casting before the next shot.
    float GetCurrentInterval() const;
    std::shared_ptr<SkillCastPlan> CurrentPlan() const;
    int ShotsFired() const;
    void UseShot() { --Number; }
    bool IsComplete() const { return Number <= 0; }

    const DataSkill& Data;
    const DataCacheSkill& Cache;

private:
    int Number;                                             // shots left
    std::vector<std::shared_ptr<SkillCastPlan>> CastPlans;  // shared with the preview
};
