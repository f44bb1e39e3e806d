// The aim of one shot. How far it will stray is drawn once, before it is fired, so the preview that the player sees
// and the shot that follows agree.
#pragma once

#include <optional>

#include "battle/fighter/Fighter.h"

class SkillCastPlan {
public:
    static SkillCastPlan Create(const Fighter& caster, const Fighter& target, const DataSkill& skill);
    void RefreshRandom();
    // The skill's spread in this caster's hands.
    float Inaccuracy() const;

    // Refuses a target that is not alive.
    bool BindTarget(const Fighter& target);
    // From now on the plan aims here, wherever the target goes.
    void SetTargetPoint(Vec2 point) { targetPoint = point; }
    bool HasTarget() const { return Target.IsAlive(); }

    // The aim without and with the scatter. False when there is nothing to aim at.
    bool TryGetBaseTargetPoint(Vec2& point) const;
    bool TryGetScatterTargetPoint(Vec2& point) const;
    bool TryGetDirectionTargetPoint(Vec2& point) const { return TryGetBaseTargetPoint(point); }
    bool TryGetTargetPoint(Vec2& point) const { return TryGetScatterTargetPoint(point); }

    Fighter Caster, Target;
    const DataSkill* Skill = nullptr;
    Vec2 TargetOffset{0};         // of arcing, falling and point skills
    float AngleOffset = 0;        // of a straight shot, in degrees
    float UpDownHeightScale = 1;  // of a falling shot

private:
    Vec2 GetRandomTargetOffset(float offset) const;

    std::optional<Vec2> targetPoint;
};
