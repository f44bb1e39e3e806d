// The six locks with which the player fixes parts of a child: the entries that two parents offer for each, and the one
// chosen. Choosing takes nothing; the items are counted and taken when the egg is entered.
#pragma once

#include <array>
#include <vector>

#include "data/Fwd.h"
#include "monsters/breeding/EggSelectOption.h"

class EggParents;

enum class EggLock { Gender, TalentMain, Talent, Skill, Ind, Ind2 };
inline constexpr std::array AllEggLocks{EggLock::Gender, EggLock::TalentMain, EggLock::Talent,
                                        EggLock::Skill,  EggLock::Ind,        EggLock::Ind2};

class EggLocks {
public:
    using Options = std::vector<EggSelectOption>;

    struct Need {
        std::string ItemID;
        int Count = 0;
        std::string Locks;  // the entries that need it, for the player to read
    };

    // Every lock starts at its free entry.
    explicit EggLocks(const EggParents& parents) { BuildOptions(parents); }

    // Lists the entries anew. Each lock keeps its place, as far as its new list reaches.
    void BuildOptions(const EggParents& parents);
    void ResetLockIndex();

    const Options& GetOptions(EggLock lock) const { return this->*FieldsOf(lock).options; }
    int GetIndex(EggLock lock) const { return this->*FieldsOf(lock).index; }
    // An index outside the lock's entries is ignored.
    void Choose(EggLock lock, int index);
    // The chosen entry. A free one has no value, gender, stat or item.
    const EggSelectOption& GetOption(EggLock lock) const { return GetOptions(lock)[GetIndex(lock)]; }

    // In the order of the locks.
    std::vector<Need> GetNeedItems() const;
    // How many of an entry's item one advertisement gives.
    static int GetAdItemCount(const EggSelectOption& option);

private:
    struct Fields {
        Options EggLocks::*options;
        int EggLocks::*index;
    };
    static Fields FieldsOf(EggLock lock);

    void BuildGenderOptions();
    void BuildTalentMainOptions(const SaveEntityPtr& father);
    void BuildTalentOptions(const EggParents& parents);
    void AddTalentOptions(const SaveEntityPtr& save, const std::string& parentName);
    void BuildSkillOptions(const EggParents& parents);
    void AddSkillOptions(const SaveEntityPtr& save, const std::string& parentName);
    void BuildIndOptions();

    Options genderOptions, talentMainOptions, talentOptions, skillOptions, indOptions;
    int genderIndex = 0, talentMainIndex = 0, talentIndex = 0, skillIndex = 0, indIndex = 0, indIndex2 = 0;
};
