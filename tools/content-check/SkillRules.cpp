/*
 * Checks skills, the spawns they create and the buff texts they carry. CheckSkills runs
 * CheckOneSkill and CheckOneSpawn over the tables, then goes through the skills again for each
 * enumerated column, to see that every value is in use. CheckOneSkill tests what all skills share,
 * then follows the chain of secondary bullets and applies the rules of the skill's effect type.
 * CheckBuffText stands outside the namespace because the talent rules call it too.
 */
#include "content-check/Rules.h"
#include "data/config/GlobalSystem.h"
#include "data/records/CombatBuffData.h"
#include "frame/PathData.h"

namespace {

// The SP with which every battle begins; tier 1 skills must be affordable with it.
constexpr int StartingSP = 50;

void CheckBullet(const Report& at, const DataSkill& skill) {
    at.Require(skill.Speed() > 0 && skill.SpeedR() > 0 && skill.Distance() > 0,
               "a bullet needs Speed, SpeedR and Distance");
    // IsTrigger is the one fly state that may go without an Aoe.
    at.Require(skill.TypeFlyState() == DataSkillFlyStateType::IsTrigger || skill.Aoe() > 0,
               "a shell or piercing bullet needs an Aoe");
    at.RequireTemplate(PathData::_Attack::GetBulletPath(GlobalSystem::Data().GetSkillBulletID(&skill)));
}

// Follows IDBullet2 from skill to skill until it holds the default, names no skill, or returns to
// a skill already seen. If A leads to B and B to A, the second A is not inserted, and the return
// keeps the loop from running for ever.
void CheckSecondaryBullets(const Report& at, const DataSkill& first) {
    std::set<const DataSkill*> chain{&first};
    for (const DataSkill* skill = &first; skill && skill->IDBullet2() != GlobalSystem::Data().Default;) {
        skill = at.Names("skill", DataSystem::DictSkill(), skill->IDBullet2());
        // An unknown id makes skill null. Null is inserted without complaint and then ends the
        // loop, so only the line from Names is added.
        if (!at.Require(chain.insert(skill).second, "its IDBullet2 leads in a circle")) return;
    }
}

void CheckEffect(const Report& at, const DataSkill& skill) {
    switch (skill.TypeEff()) {
        case DataEffectType::Attack:
            if (skill.TypeCreate() != DataSkillCreateType::Point) CheckBullet(at, skill);
            break;
        case DataEffectType::Buff:
            at.Require(skill.IsBuff() && skill.Attack() == 0, "a Buff needs a buff in AddValue and no Attack");
            break;
        case DataEffectType::Cure:
            at.Require(skill.Attack() > 0, "a Cure heals by its Attack, which must be above 0");
            break;
        // Every effect type not named above is held to the melee columns.
        default:
            at.Require(skill.DistanceR() > 0 && skill.OffsetAngle() > 0 && skill.Speed() > 0 && skill.SpeedR() > 0,
                       "melee needs DistanceR, OffsetAngle, Speed and SpeedR");
    }
}

void CheckOneSkill(const Report& at, const DataSkill& skill) {
    using enum DataSkillType;
    const GlobalConfigData& config = GlobalSystem::Data();
    at.RequireDisplayID(skill.ID);
    at.RequirePicture(skill.Icon, "Icon");
    // Reading a column reports it if it holds no number.
    for (const auto column : {Attack, Aoe, AttRepel, AttTime, AttIntervalue, Speed, SpeedR, Guided, GuidedAngle,
                              Distance, DistanceR, OffsetAngle, Time}) {
        // The read stands to the left of ||, so that Attack is read, and reported if unreadable,
        // although its sign is free here. CheckEffect then limits Attack for a Buff and a Cure.
        at.Require(skill.GetDataF(column) >= 0 || column == Attack, EnumName(column) + " must not be negative");
    }
    at.Require(config.Dict_Skill_Level.Contains(skill.Level()), "Level must be 0 to 3");
    at.Require(skill.TypeClass() >= DataEntityClassType::None && skill.TypeClass() < DataEntityClassType::End,
               "needs a real element");
    // Levels 0 and 1 are capped by StartingSP, higher ones by Entity_SP_Max. A PP of 60 fails at
    // level 1, but passes at level 2 if Entity_SP_Max is at least 60.
    at.Require(skill.PP() > 0 && skill.PP() <= (skill.Level() <= 1 ? StartingSP : config.Entity_SP_Max),
               "has a PP that cannot be paid");
    at.Require(skill.Number() >= 1, "Number must be at least 1");
    if (skill.HasAddSpawn()) at.Names("spawn", DataSystem::DictSpawn(), skill.AddSpawn());
    if (DataSkill::HasConfigValue(skill.AddValue())) CheckBuffText(at, skill.AddValue());
    CheckSecondaryBullets(at, skill);
    CheckEffect(at, skill);
}

void CheckOneSpawn(const Report& at, const DataSpawn& spawn) {
    at.RequirePicture(spawn.Icon, "Icon");
    at.RequireTemplate(PathData::_Entity::GetSpawnPath(spawn.SpawnFigureID()));
    at.Require(spawn.HP() > 0 && spawn.Attack() >= 0, "needs HP, and no negative Attack");
    // The comparison is strict: 3 triggers at an interval of 2 need a LifeTime above 6, and 6
    // itself fails.
    at.Require(spawn.LifeTime() > spawn.TriggerInterval() * static_cast<float>(spawn.TriggerCount()),
               "LifeTime must outlast its triggers");
    at.Require(spawn.Type() != DataSpawnKind::Wall || spawn.Target() != DataSpawnTargetType::SelfTeam,
               "a wall must stand against the enemy");
    if (spawn.HasAddValue()) CheckBuffText(at, spawn.AddValue());

    // A spawn does not name the skills that create it, so all skills are searched for its ID. One
    // skill that cures or buffs is enough to bind the spawn to SelfTeam, even if others attack.
    for (const auto& [id, skill] : DataSystem::DictSkillCache()) {
        const bool helps = skill->TypeEff == DataEffectType::Cure || skill->TypeEff == DataEffectType::Buff;
        if (skill->AddSpawn == spawn.ID && helps)
            at.Require(spawn.Target() == DataSpawnTargetType::SelfTeam,
                       "comes from " + id + ", so it must target SelfTeam");
    }
}

// Reading the column of each skill also reports those that hold no such value.
template <class E>
void CheckColumn(const Report& report, DataSkillType column) {
    // Filled across all skills. Each catches what a single skill throws, so one unreadable value
    // does not stop the rest from being counted.
    std::set<E> used;
    report.Each("skill", DataSystem::DictSkill(),
                [&](const Report&, const DataSkill& skill) { used.insert(skill.GetType<E>(column)); });
    CheckAllUsed(report, "skill's " + EnumName(column), used);
}

}  // namespace

void CheckBuffText(const Report& at, const std::string& text) {
    const GlobalConfigData& config = GlobalSystem::Data();
    for (const CombatBuffData& buff : CombatBuffData::GetBuffTemplates(text)) {
        const Report place = at.At("buff", buff.Key);
        place.Require(buff.Timer > 0 && buff.Count >= 1, "needs a Timer above 0 and a Count of at least 1");
        // A key that IsAddBuff accepts needs no entry in List_Buff_ID.
        place.Require(CombatBuffData::IsAddBuff(buff.Key) || std::ranges::count(config.List_Buff_ID, buff.Key) > 0,
                      "has an unknown key");
        if (buff.Type == CombatBuffType::Add) place.Require(StatIndex(buff.TypeAtb) >= 0, "must change a stat");
        // For a Class buff, Add is the number of an element and not an amount, so it must stay
        // below ElementCount.
        if (buff.Type == CombatBuffType::Class)
            place.Require(buff.Add >= 0 && buff.Add < config.ElementCount, "lends no element");
        // Only a Cure goes on to the last two rules. There TypeAtb must be a key of
        // Dict_Entity_Type_UI, and Add holds a DataAttackType as a number, up to Real.
        if (buff.Type != CombatBuffType::Cure) continue;
        place.Require(config.Dict_Entity_Type_UI.Contains(buff.TypeAtb), "acts on nothing");
        place.Require(buff.Add >= 0 && buff.Add <= ToInt(DataAttackType::Real), "has no such kind of damage");
    }
}

void CheckSkills(const Report& report) {
    report.Each("skill", DataSystem::DictSkill(), CheckOneSkill);
    report.Each("spawn", DataSystem::DictSpawn(), CheckOneSpawn);
    CheckColumn<DataEntityClassType>(report, DataSkillType::TypeClass);
    CheckColumn<DataAttackType>(report, DataSkillType::TypeAtt);
    CheckColumn<DataEffectType>(report, DataSkillType::TypeEff);
    CheckColumn<DataSkillCreateType>(report, DataSkillType::TypeCreate);
    CheckColumn<DataSkillFlyStateType>(report, DataSkillType::TypeFlyState);
    CheckColumn<DataSkillAddType>(report, DataSkillType::AddType);
    CheckOrder(report, PathData::_Data::Path(DataType::Skill), DataSystem::DictSkill().Keys());
}
