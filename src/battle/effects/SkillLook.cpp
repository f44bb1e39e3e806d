/*
 * Chooses the sprite, sounds and effect names for a skill, then plays its hit. The choices go from
 * the particular to the general: art under the skill's ID first, then its element or the kind of
 * its effect. PlayHit orders the effect through CombatSystem and the sound through AudioSystem,
 * while PlayPlainHit skips the choice and uses the plain spark.
 */
#include "battle/effects/SkillLook.h"

#include "battle/combat/CombatSystem.h"
#include "data/monster/SaveEntityControl.h"
#include "engine/resources/Templates.h"
#include "frame/audio/AudioSystem.h"
#include "frame/components/Functions.h"
#include "frame/resources/PoolSystem.h"

namespace {

constexpr const char* PlainHit = "默认";
constexpr const char* Blast = "爆炸";  // drawn with a radius of one unit
constexpr float SmallestBlast = 1.5f;
constexpr int HitSoundTicks = 2;
constexpr float HitVolume = 0.4f;

// Related elements share their sounds.
std::string SoundFamily(DataEntityClassType element) {
    using enum DataEntityClassType;
    static const std::map<DataEntityClassType, const char*> families = {
        {Fire, "火"}, {Dragon, "火"}, {Water, "水"}, {Poison, "水"}, {Plant, "草"}, {Bug, "草"},   {Wind, "风"},
        {Soil, "土"}, {Rock, "土"},   {Metal, "金"}, {Ice, "冰"},    {Drak, "暗"},  {Light, "光"}, {Electricity, "电"},
    };
    // Elements without an entry share one general family, so every element gets a sound name.
    const auto family = families.find(element);
    return family == families.end() ? "通用" : family->second;
}

bool HasEffect(CombatFxType type, const std::string& id) {
    return engine::Templates::Find(PathData::_FX::GetPath(type, id)) != nullptr;
}

void PlayHitSound(Vec2 point, const DataCacheSkill& skill) {
    AudioSystem::PlayShoot(point, "命中-" + SoundFamily(skill.TypeClass), HitSoundTicks, HitVolume);
}

}  // namespace

const Sprite* SkillLook::BulletSprite(const DataCacheSkill& skill) {
    // The order matters: the skill's own missile wins over its element's, and the icon is left for
    // when neither is found.
    for (const std::string& name : {skill.ID, EnumName(skill.TypeClass)}) {
        if (const Sprite* missile = PoolSystem::GetSprite("Sprite/FX/Bullet/" + name)) return missile;
    }
    return skill.Icon;
}

std::string SkillLook::ShotSound(const DataCacheSkill& skill) {
    return "发射-" + SoundFamily(skill.TypeClass);
}

std::string SkillLook::TrailID(const DataCacheSkill& skill) {
    return HasEffect(CombatFxType::Bullet, skill.ID) ? skill.ID : EnumName(skill.TypeClass);
}

std::string SkillLook::HitID(const DataCacheSkill& skill) {
    // The check needs the element's folder in the path, but the returned name leaves it out,
    // because PlayHit hands the element to OrderFX separately.
    if (HasEffect(CombatFxType::HitEntity, EnumName(skill.TypeClass) + "/" + skill.ID)) return skill.ID;
    if (skill.TypeEff == DataEffectType::Cure) return "治疗";
    if (skill.TypeEff == DataEffectType::Buff) return "增益";
    if (skill.TypeEff != DataEffectType::Attack) return "近战";
    return skill.Aoe > 0 || skill.HasAddSpawn ? Blast : PlainHit;
}

void SkillLook::PlayHit(Vec2 point, const DataCacheSkill& skill, const std::string& id) {
    const auto effect = CombatSystem::OrderFX(point, id, skill.TypeClass);
    // The blast is drawn one unit in radius, so the scale is the radius itself: an area of 3 gives
    // 3, while a spawning skill with area 0 gets 1.5. Other effects keep their own size, and the
    // order may yield no effect at all.
    if (effect && id == Blast) effect->GetNode().SetLocalScale(std::max(skill.Aoe, SmallestBlast));

    // Skills that are not for combat sound like a shot of light instead of a hit.
    if (SaveEntityControl::IsCombatSkill(*skill.Data)) return PlayHitSound(point, skill);
    AudioSystem::PlayShoot(point, "发射-" + SoundFamily(DataEntityClassType::Light), HitSoundTicks, HitVolume);
}

void SkillLook::PlayPlainHit(Vec2 point, const DataCacheSkill& skill) {
    CombatSystem::OrderFX(point, PlainHit, skill.TypeClass);
    PlayHitSound(point, skill);
}
