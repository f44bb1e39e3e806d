// The buffs active on one monster in battle: how they are added, combined and stacked, and how they run out.
// Stat and element buffs count down in game steps, the others at each of the monster's decisions.
#pragma once

#include <string>
#include <vector>

#include "data/records/CombatBuffData.h"

// Lock skips a decision or refuses an order; Fear makes the monster defend.
enum class CombatBuffStateType { None, Lock, Fear };

// What buffs do to the fighter that carries them.
class BuffHolder {
public:
    virtual bool IsDie() const = 0;
    // One count of damage or healing over time; true if it killed.
    virtual bool OrderHurtBuff(const CombatBuffData& buff) = 0;
    // Plays the effect of this name, from the Buff group, at the fighter.
    virtual void PlayBuffFX(const std::string& key) = 0;
    // Floats the name above the fighter.
    virtual void ShowBuffTip(const std::string& key, float seconds) = 0;

protected:
    ~BuffHolder() = default;
};

class CombatBuff {
public:
    // Shared by all monsters; Get answers fresh copies.
    static const std::vector<CombatBuffData>& GetTemplates(const std::string& buffStr) {
        return CombatBuffData::GetBuffTemplates(buffStr);
    }
    static std::vector<CombatBuffData> Get(const std::string& buffStr) { return GetTemplates(buffStr); }

    // Rolls each buff of the text, and answers those that took effect.
    std::vector<CombatBuffData> Add(const std::string& buffStr);
    void Clear();
    void VSMove(BuffHolder& entity);
    CombatBuffStateType OrderThink(BuffHolder& entity);

    // The fraction by which buffs change this stat.
    float Get(DataEntityType type) const;
    // The elements that buffs lend.
    void FillClassType(std::vector<DataEntityClassType>& classTypes) const;
    std::vector<DataEntityClassType> ClassType() const;
    // The share of its time that the same active buff has left; 0 if there is none.
    float GetTime(const CombatBuffData& bufD) const;

    std::vector<CombatBuffData> ListBuff;
    bool isAlter = false;  // the list has changed since the monster's stats were refreshed

private:
    CombatBuffData Combine(CombatBuffData buff);
    void Stack(const CombatBuffData& buff);
    void RemoveOver();
};
