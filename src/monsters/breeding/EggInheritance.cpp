/*
 * Rolls a child monster and reshapes it with what the parents and the locks hand down.
 * CreateChildEntity applies stats, gender, main talent, talents and skill in turn, and the talent
 * and skill steps also note in EggCreateResult what was inherited and from whom. The previews read
 * the same parents and locks without rolling; the talent preview shares its two helpers with the
 * real child, so both agree. Parents and locks are held by reference and must outlive this object.
 */
#include "monsters/breeding/EggInheritance.h"

#include "data/DataSystem.h"
#include "data/config/GlobalSystem.h"
#include "data/monster/SaveEntity.h"
#include "frame/helpers/Mathc.h"

namespace {

constexpr int ChildLevel = 1;

bool Has(const std::vector<std::string>& list, const std::string& id) {
    return std::ranges::find(list, id) != list.end();
}

// Leaves the list alone and answers false when it is full or the talent is empty or a duplicate.
// AddTalent relies on that answer to keep talents and parent IDs in step.
bool AddTalentID(std::vector<std::string>& list, const std::string& talentID) {
    if (list.size() >= SaveEntity::TalentsMax || talentID.empty() || Has(list, talentID)) return false;
    list.push_back(talentID);
    return true;
}

void AddPreviewIndType(std::vector<DataEntityType>& list, const EggSelectOption& option) {
    // End stands for no stat chosen.
    if (option.IndType != DataEntityType::End) list.push_back(option.IndType);
}

}  // namespace

void EggCreateResult::SetSkill(const std::string& skillID, const std::string& parentID) {
    InheritSkill = skillID;
    InheritSkillParentID = parentID;
}

void EggCreateResult::SetTalentMain(const std::string& talentID, const std::string& parentID) {
    InheritTalentMain = talentID;
    InheritTalentMainParentID = parentID;
}

void EggCreateResult::AddTalent(const std::string& talentID, const std::string& parentID) {
    if (AddTalentID(InheritTalents, talentID)) InheritTalentParentIDs.push_back(parentID);
}

std::optional<EggCreateResult> EggInheritance::CreateChildEntity() const {
    // Asked before anything is rolled.
    if (!parents.CanBreedParents(false)) return std::nullopt;
    EggCreateResult result;
    result.Child = SaveEntity::New(GetChildEntityID(), ChildLevel);
    SaveEntity& child = *result.Child;
    ApplyChildInds(child);
    ApplyChildGender(child);
    ApplyChildTalentMain(child, result);
    ApplyChildTalent(child, result);
    ApplyChildSkill(child, result);
    // Runs after all the steps above, so it works on the final stats, talents and skills.
    child.InitData();
    return result;
}

SaveItemEntityType EggInheritance::GetEggEntityType(const std::vector<std::string>& talents) {
    const GlobalConfigData& config = GlobalSystem::Data();
    // The first match wins, so the order is a ranking: talents for both Boss and Star give Boss.
    if (HasTalent(talents, config.Entity_Data_Boss2_ID)) return SaveItemEntityType::Boss2;
    if (HasTalent(talents, config.Entity_Data_Boss_ID)) return SaveItemEntityType::Boss;
    if (HasTalent(talents, config.Entity_Data_Star_ID)) return SaveItemEntityType::Star;
    return SaveItemEntityType::Default;
}

bool EggInheritance::HasTalent(const std::vector<std::string>& talents, const std::string& talentID) {
    // An ID left empty in the configuration matches nothing, even if the list holds an empty
    // entry.
    return !talentID.empty() && Has(talents, talentID);
}

const DataEntity* EggInheritance::GetChildPreviewData() const {
    return DataSystem::DictEntity().ValueOr(GetChildEntityID(), nullptr);
}

std::vector<std::string> EggInheritance::GetPreviewTalentIDs() const {
    EggCreateResult preview;
    // Same helpers and same order as BuildChildTalents, so a full list leaves out the same
    // talents. The child's own talents are missing because they are not known before the roll.
    AddLockTalent(preview);
    AddCommonParentTalents(preview);
    return preview.InheritTalents;
}

std::vector<DataEntityType> EggInheritance::GetPreviewIndTypes() const {
    std::vector<DataEntityType> stats;
    // If both locks name the same stat, it is listed twice.
    AddPreviewIndType(stats, locks.GetOption(EggLock::Ind));
    AddPreviewIndType(stats, locks.GetOption(EggLock::Ind2));
    return stats;
}

std::string EggInheritance::GetChildEntityID() const {
    return parents.father ? DataSystem::GetEntityFirstID(parents.father->ID) : "";
}

void EggInheritance::ApplyChildInds(SaveEntity& child) const {
    for (const DataEntityType stat : EntityStats) child.SetIndData(stat, GetRandomParentIndValue(stat));
    // The locks come after the loop because they overwrite its random values; the other way round,
    // the locked stats would be lost.
    ApplyChildInd(child, locks.GetOption(EggLock::Ind));
    ApplyChildInd(child, locks.GetOption(EggLock::Ind2));
}

void EggInheritance::ApplyChildInd(SaveEntity& child, const EggSelectOption& ind) const {
    if (ind.IndType != DataEntityType::End) child.SetIndData(ind.IndType, parents.GetBestParentIndValue(ind.IndType));
}

int EggInheritance::GetRandomParentIndValue(DataEntityType stat) const {
    const auto [least, most] = parents.GetIndBounds(stat);
    return Mathc::RandomMax(least, most);
}

void EggInheritance::ApplyChildGender(SaveEntity& child) const {
    const DataEntityGenderType gender = GetPreviewGender();
    // With no gender locked, the child keeps the one it was rolled with.
    if (gender != DataEntityGenderType::None) child.SetIndData(DataEntityType::TypeGender, EnumName(gender));
}

void EggInheritance::ApplyChildTalentMain(SaveEntity& child, EggCreateResult& result) const {
    const EggSelectOption& lock = locks.GetOption(EggLock::TalentMain);
    // Without a lock the child keeps its own main talent, and the result records none as
    // inherited.
    if (lock.Value.empty()) return;
    child.SetTalent2(lock.Value);
    result.SetTalentMain(lock.Value, lock.ParentID);
}

void EggInheritance::ApplyChildTalent(SaveEntity& child, EggCreateResult& result) const {
    child.SetTalents(BuildChildTalents(child, result));
}

// The child's own talents fill whatever room the inherited ones leave.
std::vector<std::string> EggInheritance::BuildChildTalents(const SaveEntity& child, EggCreateResult& result) const {
    AddLockTalent(result);
    AddCommonParentTalents(result);
    // A copy, so the child's own talents do not enter the result as inherited. If the maximum were
    // 4, two inherited talents and three new ones of its own would leave the last one out.
    std::vector<std::string> talents = result.InheritTalents;
    for (const std::string& own : child.Talents) AddTalentID(talents, own);
    return talents;
}

void EggInheritance::AddLockTalent(EggCreateResult& result) const {
    // Added before the common talents so that they cannot use up its room. An empty lock value is
    // dropped by AddTalent.
    result.AddTalent(GetLockTalentID(), locks.GetOption(EggLock::Talent).ParentID);
}

void EggInheritance::AddCommonParentTalents(EggCreateResult& result) const {
    if (!parents.father || !parents.mother) return;
    for (const std::string& talent : parents.father->Talents) {
        // A shared talent is credited to the father. One that is locked already is skipped as a
        // duplicate and keeps the parent named by the lock.
        if (HasTalent(parents.mother->Talents, talent)) result.AddTalent(talent, parents.father->ID);
    }
}

void EggInheritance::ApplyChildSkill(SaveEntity& child, EggCreateResult& result) const {
    const EggSelectOption& skill = GetInheritOption();
    // A skill the child already knew counts as inherited too; an ID that is no skill is not
    // recorded.
    if (AddChildSkill(child, skill.Value)) result.SetSkill(skill.Value, skill.ParentID);
}

const EggSelectOption& EggInheritance::GetInheritOption() const {
    const EggSelectOption& chosen = locks.GetOption(EggLock::Skill);
    const EggLocks::Options& skills = locks.GetOptions(EggLock::Skill);
    const int count = static_cast<int>(skills.size());
    if (!chosen.IsFree || count == 1) return chosen;
    // Entry 0 is the free one, so the draw starts at 1: with 4 entries the parents' skills are 1,
    // 2 and 3. A skill known to both parents has two entries and so twice the chance. Each call
    // may draw anew, so the skill and its parent must be read from one result.
    return skills[Mathc::Random(1, count)];
}

bool EggInheritance::AddChildSkill(SaveEntity& child, const std::string& skillID) {
    if (!DataSystem::IsSkill(skillID)) return false;
    if (Has(child.Skills, skillID)) return true;
    // A full list gives up its last skill: with room for 4 and 4 known, the fourth makes way for
    // the inherited one.
    if (std::ssize(child.Skills) >= GlobalSystem::Data().Skill_Number) child.Skills.pop_back();
    child.Skills.push_back(skillID);
    return true;
}
