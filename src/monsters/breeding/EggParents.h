// The two monsters chosen to breed: who may be chosen, and how they leave the player for good. They are the very
// records in the party and the box, so whether the player still owns them has to be asked again before they are used.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/Fwd.h"
#include "data/records/Columns.h"

class EggParents {
public:
    // The `index` of the operations below.
    static constexpr int Father = 0, Mother = 1;

    // The party's monsters, then the box's, each once.
    static SaveEntityList GetOwnedEntitys();
    // The owned monsters that cannot be that parent.
    SaveEntityList GetParentSelectFilters(int index) const;
    bool CanSelectParent(int index, const SaveEntityPtr& save, bool showTip) const;
    // The short reason that the picker shows on an excluded monster.
    std::string GetParentDisableTip(int index, const SaveEntityPtr& save) const;

    bool CanBreedParents(bool showTip) const;
    bool AreParentsOwned(bool showTip) const;
    // Whether the party keeps a monster when both have left.
    bool HasBagEntityAfterConsume() const;
    // Takes both out of their slots, or neither.
    bool ConsumeParents() const;

    // The lower and the higher of their individual values in a stat.
    std::pair<int, int> GetIndBounds(DataEntityType stat) const;
    int GetBestParentIndValue(DataEntityType stat) const { return GetIndBounds(stat).second; }
    // The species of the better one; the father's in a tie.
    std::string GetBestParentIndID(DataEntityType stat) const;

    SaveEntityPtr father, mother;

private:
    using Slots = std::vector<SaveEntityBoxItemPtr>;

    static bool IsParentIndex(int index) { return index == Father || index == Mother; }
    static DataEntityGenderType GetParentNeedGender(int index);
    static bool IsSameEntity(const SaveEntityPtr& a, const SaveEntityPtr& b);
    static bool IsSameEggGroup(const SaveEntityPtr& a, const SaveEntityPtr& b);
    const SaveEntityPtr& Partner(int index) const { return index == Father ? mother : father; }

    static void AddOwnedEntitys(SaveEntityList& list, const Slots& slots);
    // In the party, or else in the box. Null if the player does not own the monster.
    static SaveEntityBoxItemPtr FindEntityBoxItem(const SaveEntityPtr& save);
    static SaveEntityBoxItemPtr FindEntityBoxItem(const SaveEntityPtr& save, const Slots& slots);
    static bool IsInBag(const SaveEntityPtr& save);
    static int CountBagEntity();
};
