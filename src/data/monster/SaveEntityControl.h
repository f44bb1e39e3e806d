// A monster's state in battle (SP, buffs, elements, attack desire) and the formulas that a hit goes through.
// It belongs to a SaveEntity, which forwards to it, and none of it is saved.
#pragma once

#include <map>

#include "data/Fwd.h"
#include "data/monster/CombatBuff.h"
#include "frame/Prelude.h"

// How a skill's element fares against the defender's.
enum class EntityRestrainType { None, Good, Bad };

class SaveEntityControl {
public:
    // What a monster enters the field with, whatever its own maximum is.
    static constexpr float BattleStartSP = 50;

    explicit SaveEntityControl(SaveEntity& save) : save(save) {}

    void Ready(bool isReady) { IsReady = isReady; }
    // Enters or leaves the field, with fresh SP, buffs and desire.
    void Combat(bool isCombat);
    void Recycle();
    void ResetState(bool resetBattleExp);
    void ResetBattleExpState();

    void VSMove(BuffHolder& entity);
    void VSMoveThinked() { ReAttDesire(); }
    CombatBuffStateType OrderThink(BuffHolder& entity);

    // Answers the buffs that took effect.
    std::vector<CombatBuffData> AddBuff(const std::string& buffStr);
    void AddBuffCall(const std::string& id, Action call);
    void RunBuffCall();

    // Damages, or heals when negative. `val` comes back as the HP really lost; true if the monster fainted.
    bool OrderHurt(int& val, DataSkillAddType typeAdd);
    void OrderCure(int val);
    void SetHP(int val);
    // Spends SP if there is enough; a negative amount refills.
    bool OrderSP(float val);
    void SetAttDesire(float delta);
    void ReAttDesire();

    // The stat behind an attack of this type; true damage takes the better of the two.
    int AttackStat(DataAttackType type) const;
    // The skill's power when this monster uses it.
    int GetSkillValue(const DataSkill& skill) const;
    // Scales `value` by the skill's element against this monster.
    EntityRestrainType GetSkillRestrain(const DataSkill& skill, int& value) const;
    // The damage left after physical, magic and no defence.
    int GetDef(float att) const;
    int GetDef2(float att) const;
    int GetDef3(float att) const { return GetDefValue(att, 0); }
    static int GetDefValue(float att, float def);
    static int GetCure(float value);
    void UseItem(const DataItem& item);

    // One of the most useful skills, at random.
    bool TrySelectAutoSkill(std::string& skill, bool checkSP) const;
    // Lower is better.
    int GetAutoSkillRank(const DataSkill& data) const;
    bool IsSkillWorthUsingNow(const DataSkill& data) const;
    bool ShouldUseBuffSkill(const DataSkill& data) const;
    static bool IsCombatSkill(const DataSkill& data) { return !IsSelfEffectSkill(data); }
    static bool IsSelfEffectSkill(const DataSkill& data);

    std::shared_ptr<CombatBuff> Buff;  // null before the first battle
    std::map<std::string, Action> BuffCall;
    std::vector<DataEntityClassType> ClassType;
    float AttDesireValue = 0;
    float SPNow = BattleStartSP;
    bool IsReady = false;  // about to be sent out, or being called back
    bool IsCombat = false;

private:
    SaveEntity& save;
};
