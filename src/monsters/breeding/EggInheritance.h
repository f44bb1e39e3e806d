// What a child takes from its parents and from the player's locks. It is a newly rolled monster of the first form of
// the father's line, which is then shaped by both. The previews tell the part that is certain, and roll nothing.
#pragma once

#include <optional>

#include "data/Enums.h"
#include "monsters/breeding/EggLocks.h"
#include "monsters/breeding/EggParents.h"

// A child, and what it inherited from which species.
struct EggCreateResult {
    void SetSkill(const std::string& skillID, const std::string& parentID);
    void SetTalentMain(const std::string& talentID, const std::string& parentID);
    // Ignored if the talent is empty or listed already, or the child has no room for it.
    void AddTalent(const std::string& talentID, const std::string& parentID);

    SaveEntityPtr Child;
    std::string InheritSkill, InheritSkillParentID;
    std::string InheritTalentMain, InheritTalentMainParentID;
    std::vector<std::string> InheritTalents, InheritTalentParentIDs;  // of equal length
};

class EggInheritance {
public:
    EggInheritance(const EggParents& parents, const EggLocks& locks) : parents(parents), locks(locks) {}

    // Nothing if the parents cannot breed. The save record is left alone.
    std::optional<EggCreateResult> CreateChildEntity() const;
    // Judged by the inherited talents only.
    SaveItemEntityType GetEggEntityType() const { return GetEggEntityType(GetPreviewTalentIDs()); }
    static SaveItemEntityType GetEggEntityType(const std::vector<std::string>& talents);
    static bool HasTalent(const std::vector<std::string>& talents, const std::string& talentID);

    // Null without a father.
    const DataEntity* GetChildPreviewData() const;
    DataEntityGenderType GetPreviewGender() const { return locks.GetOption(EggLock::Gender).Gender; }
    std::string GetPreviewTalentMainID() const { return locks.GetOption(EggLock::TalentMain).Value; }
    std::vector<std::string> GetPreviewTalentIDs() const;
    std::string GetPreviewSkillID() const { return locks.GetOption(EggLock::Skill).Value; }
    std::vector<DataEntityType> GetPreviewIndTypes() const;

private:
    std::string GetChildEntityID() const;
    void ApplyChildInds(SaveEntity& child) const;
    void ApplyChildInd(SaveEntity& child, const EggSelectOption& ind) const;
    void ApplyChildGender(SaveEntity& child) const;
    void ApplyChildTalentMain(SaveEntity& child, EggCreateResult& result) const;
    void ApplyChildTalent(SaveEntity& child, EggCreateResult& result) const;
    void ApplyChildSkill(SaveEntity& child, EggCreateResult& result) const;

    int GetRandomParentIndValue(DataEntityType stat) const;
    std::vector<std::string> BuildChildTalents(const SaveEntity& child, EggCreateResult& result) const;
    std::string GetLockTalentID() const { return locks.GetOption(EggLock::Talent).Value; }
    void AddLockTalent(EggCreateResult& result) const;
    void AddCommonParentTalents(EggCreateResult& result) const;
    // The locked skill, or else any of the parents'; the free entry if they know none.
    const EggSelectOption& GetInheritOption() const;
    static bool AddChildSkill(SaveEntity& child, const std::string& skillID);

    const EggParents& parents;
    const EggLocks& locks;
};
