// How a skill looks and sounds. A missile, trail or hit effect named after the skill is used if there is one; otherwise
// the skill takes those of its element, so a new skill needs no art of its own.
#pragma once

#include "data/records/DataSkill.h"
#include "frame/Prelude.h"

class SkillLook {
public:
    // For the stock bullets: with no missile drawn at all, it is the skill's icon.
    static const Sprite* BulletSprite(const DataCacheSkill& skill);
    static std::string ShotSound(const DataCacheSkill& skill);
    // Below "FX/Bullet/".
    static std::string TrailID(const DataCacheSkill& skill);
    // Below the element's folder of hit effects.
    static std::string HitID(const DataCacheSkill& skill);

    // The skill's hit effect, as wide as its area.
    static void PlayHit(Vec2 point, const DataCacheSkill& skill) { PlayHit(point, skill, HitID(skill)); }
    static void PlayHit(Vec2 point, const DataCacheSkill& skill, const std::string& id);
    // The small spark of its element.
    static void PlayPlainHit(Vec2 point, const DataCacheSkill& skill);
};
