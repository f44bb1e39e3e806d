#include "bot/Judgement.h"

#include "data/DataSystem.h"
#include "data/GlobalCache.h"
#include "data/config/GlobalSystem.h"
#include "data/records/DataEntity.h"
#include "data/records/DataSkill.h"
#include "data/save/SaveItem.h"

namespace bot {

namespace {

constexpr float DefenceShare = 0.8f, DamageShare = 0.4f;
// An ordinary monster's defence, for each of its levels.
constexpr float UsualDefence = 6.5f;
// Few shots of a ring or a meteor shower find the same target.
constexpr int MostHits = 3;
// A newcomer must be this much better than the partner whose place it takes.
constexpr float WelcomeMargin = 1.2f;
// Players stand by their starter, which is known by its perfect individual values.
constexpr float Fondness = 1.2f;
// A partner this many levels behind the strongest may still lead against a team that suits it.
constexpr int LeaderLag = 3;

float Damage(const DataSkill& skill, float power, float defence) {
    const bool isHarmless = skill.TypeEff() == DataEffectType::Cure || skill.TypeEff() == DataEffectType::Buff;
    if (isHarmless || skill.HasAddSpawn()) return 0;
    if (skill.TypeAtt() == DataAttackType::Real) defence = 0;
    const bool isRing = skill.TypeCreate() == DataSkillCreateType::Diffusion && skill.Number() > MostHits;
    const auto hits = static_cast<float>(isRing ? 1 : std::min(skill.Number(), MostHits));
    // A long cast leaves less time for others.
    return std::max(1.0f, (power - DefenceShare * defence) * DamageShare) * (1 + (hits - 1) * 0.6f);
}

float BestDamage(SaveEntity& user, SaveEntity& foe) {
    float best = 1;
    for (const std::string& id : user.Skills) best = std::max(best, bot::Damage(user, *DataSystem::GetSkill(id), foe));
    return best;
}

std::vector<DataEntityClassType> Elements(const DataEntity& species) {
    std::vector<DataEntityClassType> elements{species.TypeClass()};
    if (species.TypeClass2() != DataEntityClassType::None) elements.push_back(species.TypeClass2());
    return elements;
}

// The factor of the best of the attacker's elements on the defender, as a hit of that element would meet it.
float BestRestrain(const DataEntity& attacker, const DataEntity& defender) {
    float best = 0;
    for (const DataEntityClassType element : Elements(attacker)) {
        float factor = 1;
        for (const DataEntityClassType against : Elements(defender))
            factor *= GlobalSystem::Data().GetRestrain(element, against);
        best = std::max(best, factor);
    }
    return best;
}

// The Value that such an item should have: half of the leader's HP, or a gourd that is likely to hold its equal.
int FittingValue(DataItemUseType kind) {
    const SaveEntityPtr leader = Strongest();
    return kind == DataItemUseType::Cure ? leader->HP() / 2 : 20 + leader->Level * 3 / 4;
}

}  // namespace

SaveEntityList Party() {
    return GlobalCache::Data().EntitysSelf();
}

SaveEntityPtr Strongest() {
    return std::ranges::max(Party(), {}, [](const SaveEntityPtr& monster) { return Worth(*monster); });
}

float Damage(SaveEntity& user, const DataSkill& skill, SaveEntity& foe) {
    int power = user.GetSkillValue(skill);
    foe.GetSkillRestrain(skill, power);
    const int defence = skill.TypeAtt() == DataAttackType::Physics ? foe.Def() : foe.Def2();
    return Damage(skill, static_cast<float>(power), static_cast<float>(defence));
}

float SkillWorth(SaveEntity& user, const DataSkill& skill) {
    const auto level = static_cast<float>(user.Level);
    const float damage = Damage(skill, static_cast<float>(user.GetSkillValue(skill)), UsualDefence * level);
    if (skill.AddType() == DataSkillAddType::NoDie) return damage / 4;
    return damage > 0 ? damage : level;
}

float Worth(SaveEntity& monster) {
    const int attack = std::max(monster.Att(), monster.Att2());
    const int sum = monster.HP() + 3 * attack + monster.Def() + monster.Def2() + monster.SpeedThink();
    const bool isStarter = monster.GetIndScore() == std::ssize(EntityStats);
    return static_cast<float>(sum) * (isStarter ? Fondness : 1);
}

float Matchup(SaveEntity& monster, SaveEntity& foe) {
    const float blowsBorne = static_cast<float>(monster.HPNow) / BestDamage(foe, monster);
    const float blowsNeeded = static_cast<float>(foe.HP()) / BestDamage(monster, foe);
    return blowsBorne / blowsNeeded;
}

float ElementEdge(SaveEntity& monster, const std::vector<const DataEntity*>& team) {
    float edge = 0;
    for (const DataEntity* foe : team) edge += BestRestrain(monster.Data(), *foe) / BestRestrain(*foe, monster.Data());
    return team.empty() ? 1 : edge / static_cast<float>(team.size());
}

SaveEntityPtr LeaderAgainst(const std::vector<const DataEntity*>& team) {
    const int top = Strongest()->Level;
    SaveEntityList candidates = Party();
    std::erase_if(candidates,
                  [&](const SaveEntityPtr& monster) { return monster->IsDie() || monster->Level + LeaderLag < top; });
    if (candidates.empty()) return Strongest();
    return std::ranges::max(
        candidates, {}, [&](const SaveEntityPtr& monster) { return Worth(*monster) * ElementEdge(*monster, team); });
}

bool IsWelcome(SaveEntity& newcomer) {
    const SaveEntityList party = Party();
    if (std::ranges::count(party, newcomer.ID, &SaveEntity::ID) > 0) return false;
    if (party.size() < GlobalCache::Data().EntityBag.size()) return true;
    return std::ranges::any_of(
        party, [&](const SaveEntityPtr& partner) { return Worth(*partner) * WelcomeMargin < Worth(newcomer); });
}

const DataItem* BestSupply(DataItemUseType kind, const SaveItemList& items) {
    const int fitting = FittingValue(kind);
    const DataItem* best = nullptr;
    for (const SaveItemPtr& stack : items) {
        const DataItem& item = stack->Data();
        if (item.Type() != kind) continue;
        if (!best || std::abs(item.Value() - fitting) < std::abs(best->Value() - fitting)) best = &item;
    }
    return best;
}

}  // namespace bot
