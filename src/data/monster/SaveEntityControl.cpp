/*
 * Keeps a monster's battle state and does the arithmetic of a hit. Combat starts a fresh set of
 * buffs; AddBuff and VSMove change it and then call save.Refresh, because stats and elements are
 * rebuilt from the buffs present. GetSkillValue works on the side of the skill's user,
 * GetSkillRestrain and the GetDef methods on the side of its target, and OrderHurt books damage
 * and cures alike on HPNow. HP, level and skills live in the SaveEntity behind `save`, while SP,
 * desire and buffs live here.
 */
#include "data/monster/SaveEntityControl.h"

#include <limits>

#include "data/DataSystem.h"
#include "data/config/GlobalSystem.h"
#include "data/monster/SaveEntity.h"
#include "frame/helpers/Lists.h"
#include "frame/helpers/Mathc.h"

void SaveEntityControl::Combat(bool isCombat) {
    IsCombat = isCombat;
    SPNow = BattleStartSP;
    Buff = std::make_shared<CombatBuff>();
    BuffCall.clear();
    AttDesireValue = GlobalSystem::Data().Entity_AttDesire_Value;
    // Last, since it must see the new set of buffs; run earlier, it would keep the old effects in
    // the stats.
    save.Refresh();
}

// HP 0 makes IsDie true, so IsGo refuses the monster and ApplyShareExp drops its share. The
// experience counters of the battle stay.
void SaveEntityControl::Recycle() {
    save.HPNow = 0;
    ResetState(false);
}

void SaveEntityControl::ResetState(bool resetBattleExp) {
    IsReady = IsCombat = false;
    if (resetBattleExp) ResetBattleExpState();
}

// Notes where the battle started from. Clearing IsShareExpSettled is what lets ApplyShareExp pay
// out once more.
void SaveEntityControl::ResetBattleExpState() {
    save.BattleStartLevel = save.Level;
    save.BattleStartExp = save.Exp;
    save.LevelUpCount = save.ExpAdd = save.ExpShareAdd = 0;
    save.IsShareExpSettled = save.IsLevelUp = false;
}

void SaveEntityControl::VSMove(BuffHolder& entity) {
    // A set emptied by the last decision still has to take its effects off the stats.
    if (!Buff || (Buff->ListBuff.empty() && !Buff->isAlter)) return;
    Buff->VSMove(entity);
    // Stats are rebuilt only when the set has changed, not on every move.
    if (Buff->isAlter) save.Refresh();
}

CombatBuffStateType SaveEntityControl::OrderThink(BuffHolder& entity) {
    // Damage over time can end the fight, and with it this set of buffs.
    const std::shared_ptr<CombatBuff> buffs = Buff;
    return buffs ? buffs->OrderThink(entity) : CombatBuffStateType::None;
}

// Callbacks run only if at least one buff took effect. RunBuffCall also does the refresh that
// brings the new buffs into the stats, even when no callback is registered.
std::vector<CombatBuffData> SaveEntityControl::AddBuff(const std::string& buffStr) {
    if (!Buff) return {};
    std::vector<CombatBuffData> applied = Buff->Add(buffStr);
    if (!applied.empty()) RunBuffCall();
    return applied;
}

// There is one callback per id; a later one replaces the earlier.
void SaveEntityControl::AddBuffCall(const std::string& id, Action call) {
    BuffCall[id] = std::move(call);
}

void SaveEntityControl::RunBuffCall() {
    // Over a copy, since a callback may register itself anew.
    for (const auto& [id, call] : std::map(BuffCall)) call();
    save.Refresh();
}

bool SaveEntityControl::OrderHurt(int& val, DataSkillAddType typeAdd) {
    const GlobalConfigData& config = GlobalSystem::Data();
    const int maxHP = save.HP();
    const int hpNow = save.HPNow;

    // Desire grows with the share of maximum HP that was asked for, before any limit: a hit of 30
    // on a maximum of 100 counts 0.3. A cure raises it too, by its own factor. The lower bound of
    // 1 prevents a division by zero.
    float desire = std::abs(static_cast<float>(val)) / std::max(maxHP, 1) * config.Entity_AttDesire_Add_Hurt;
    if (val < 0) desire *= config.Entity_AttDesire_Add_Hurt_Cure;
    SetAttDesire(desire);

    // A NoDie hit leaves at least 1 HP, or a configured part of the maximum if that is more.
    const int spared =
        typeAdd == DataSkillAddType::NoDie ? std::max(1, static_cast<int>(config.Data_Value_NoDie * maxHP)) : 0;
    // The floor is never above the present HP, so a NoDie hit can't lift a monster that is already
    // below it or has fainted. The wide type keeps the subtraction from overflowing.
    const long long left = std::max<long long>(static_cast<long long>(hpNow) - val, std::min(spared, hpNow));
    save.HPNow = static_cast<int>(std::min<long long>(left, maxHP));
    // With 20 HP left, a hit of 30 comes back as 20. With 90 of 100 HP, a cure of 30 (val -30)
    // comes back as -10.
    val = hpNow - save.HPNow;
    return save.IsDie();
}

void SaveEntityControl::OrderCure(int val) {
    int damage = -val;
    OrderHurt(damage, DataSkillAddType::None);
}

// Sets HP directly, without touching desire as OrderHurt does.
void SaveEntityControl::SetHP(int val) {
    save.HPNow = Mathc::Limit(val, 0, save.HP());
}

// A refused cost leaves SPNow as it was. The upper limit matters for refills: 50 SP and val -20
// give 60 if the maximum is 60.
bool SaveEntityControl::OrderSP(float val) {
    if (SPNow < val) return false;
    SPNow = Mathc::Limit(SPNow - val, 0.0f, static_cast<float>(save.SP));
    return true;
}

void SaveEntityControl::SetAttDesire(float delta) {
    const GlobalConfigData& config = GlobalSystem::Data();
    AttDesireValue = Mathc::Limit(AttDesireValue + delta, config.Entity_AttDesire_Min, config.Entity_AttDesire_Max);
}

void SaveEntityControl::ReAttDesire() {
    const float target = GlobalSystem::Data().Entity_AttDesire_Value;
    const float step = GlobalSystem::Data().Entity_AttDesire_Re;
    const float gap = target - AttDesireValue;
    // The last step lands exactly on the target. With a target of 50 and a step of 5, 53 becomes
    // 50 rather than 48, so the value doesn't swing around it.
    AttDesireValue = std::abs(gap) <= step ? target : AttDesireValue + std::copysign(step, gap);
}

int SaveEntityControl::AttackStat(DataAttackType type) const {
    if (type == DataAttackType::Physics) return save.Att();
    if (type == DataAttackType::Magic) return save.Att2();
    return std::max(save.Att(), save.Att2());
}

// Attack is a percentage, added on top of the full stat for damaging skills but taken alone for
// cures and buffs. With Attack 50 and a stat of 40, the first give 60 and the others 20, before
// the bonus for sharing the skill's element.
int SaveEntityControl::GetSkillValue(const DataSkill& skill) const {
    float factor = skill.GetDataF(DataSkillType::Attack) * 0.01f;
    if (!IsSelfEffectSkill(skill)) factor += 1;
    if (Contains(ClassType, skill.TypeClass())) factor *= GlobalSystem::Data().Entity_Restrain;
    return Mathc::CeilToInt(factor * AttackStat(skill.TypeAtt()));
}

// The factors of all elements multiply, so 2 and 0.5 cancel out and answer None, as does a monster
// without elements.
EntityRestrainType SaveEntityControl::GetSkillRestrain(const DataSkill& skill, int& value) const {
    float factor = 1;
    for (const DataEntityClassType element : ClassType) {
        factor *= GlobalSystem::Data().GetRestrain(ToInt(skill.TypeClass()), ToInt(element));
    }
    value = Mathc::CeilToInt(factor * value);
    return factor > 1 ? EntityRestrainType::Good : factor < 1 ? EntityRestrainType::Bad : EntityRestrainType::None;
}

int SaveEntityControl::GetDef(float att) const {
    return GetDefValue(att, static_cast<float>(save.Def()));
}

int SaveEntityControl::GetDef2(float att) const {
    return GetDefValue(att, static_cast<float>(save.Def2()));
}

// Once defence outweighs the attack the difference turns negative, and Data_Value_Min takes over.
int SaveEntityControl::GetDefValue(float att, float def) {
    const GlobalConfigData& config = GlobalSystem::Data();
    return static_cast<int>(
        std::max(config.Data_Value_Min, (att - config.Entity_Mul_Def * def) * config.Entity_Mul_Att));
}

int SaveEntityControl::GetCure(float value) {
    return Mathc::CeilToInt(GlobalSystem::Data().Entity_Mul_Cure * value);
}

void SaveEntityControl::UseItem(const DataItem& item) {
    switch (item.Type()) {
        // AddValue serves as the level of a defeated monster, not as an amount of experience.
        case DataItemUseType::Exp: save.OrderExp(item.AddValue(), false); break;
        case DataItemUseType::Strive: save.SetAddStrive(item.TypeStrive(), item.Value()); break;
        case DataItemUseType::Cure: OrderCure(item.Value()); break;
        default: break;
    }
    // Levels and efforts can move the maximum HP, so the present HP is fitted to it again.
    SetHP(save.HPNow);
}

// Keeps one candidate while walking the list. A better rank replaces it and restarts the count; an
// equal rank may replace it by a draw. With ranks 2, 1, 1 the second skill ousts the first, then
// the third draws against it. If nothing is usable, `skill` stays empty and the answer is false.
bool SaveEntityControl::TrySelectAutoSkill(std::string& skill, bool checkSP) const {
    skill.clear();
    int bestRank = std::numeric_limits<int>::max();
    int tied = 0;
    for (const std::string& id : save.Skills) {
        if (!DataSystem::IsSkill(id)) continue;
        const DataSkill& data = *DataSystem::GetSkill(id);
        if (checkSP && data.PP() > SPNow) continue;
        const int rank = GetAutoSkillRank(data);
        if (rank > bestRank) continue;
        tied = rank < bestRank ? 1 : tied + 1;
        bestRank = rank;
        if (tied == 1 || Mathc::Random(0, tied) == 0) skill = id;
    }
    return tied > 0;
}

// Rank 2 is still eligible, so a cure at full HP is chosen when nothing better can be paid for.
int SaveEntityControl::GetAutoSkillRank(const DataSkill& data) const {
    return IsCombatSkill(data) || IsSkillWorthUsingNow(data) ? 1 : 2;
}

bool SaveEntityControl::IsSkillWorthUsingNow(const DataSkill& data) const {
    if (data.TypeEff() == DataEffectType::Cure) return save.ProgHP() < GlobalSystem::Data().Combat_AttDesire_Cure_HP;
    return data.TypeEff() == DataEffectType::Buff && ShouldUseBuffSkill(data);
}

// One buff of the skill that is running out is enough, even if its others still last.
bool SaveEntityControl::ShouldUseBuffSkill(const DataSkill& data) const {
    if (!Buff || !data.IsBuff()) return false;
    return std::ranges::any_of(CombatBuff::GetTemplates(data.AddValue()), [this](const CombatBuffData& buff) {
        return Buff->GetTime(buff) < GlobalSystem::Data().Combat_AttDesire_Buff_Time;
    });
}

bool SaveEntityControl::IsSelfEffectSkill(const DataSkill& data) {
    return data.TypeEff() == DataEffectType::Cure || data.TypeEff() == DataEffectType::Buff;
}
