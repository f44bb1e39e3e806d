// The six locks with which the player fixes parts of a child: the entries that two parents offer for each, and the one
// chosen. Choosing takes nothing; the items are counted and taken when the egg is entered.
#pragma once

#include <array>
#include <vector>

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
    explicit EggLocks(const EggParents& parents);

    const Options& GetOptions(EggLock lock) const;
    int GetIndex(EggLock lock) const { return indices[static_cast<size_t>(lock)]; }
    // An index outside the lock's entries is ignored.
    void Choose(EggLock lock, int index);
    // The chosen entry. A free one has no value, gender, stat or item.
    const EggSelectOption& GetOption(EggLock lock) const { return GetOptions(lock)[GetIndex(lock)]; }

    // In the order of the locks.
    std::vector<Need> GetNeedItems() const;
    // How many of an entry's item one advertisement gives.
    static int GetAdItemCount(const EggSelectOption& option);

private:
    Options genderOptions, talentMainOptions, talentOptions, skillOptions, indOptions;
    std::array<int, AllEggLocks.size()> indices{};
};
