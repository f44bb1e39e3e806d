/*
 * Manages what sets one monster apart from others of its species: individual values, efforts,
 * talents and evolution. Individual values and the main talent are kept in DPInd, efforts in
 * DPStrive and the talent list in Talents. Their setters mark the cached stats as altered, so the
 * next reading can rebuild them. The main talent is separate from the list and is chosen from
 * MainTalents, which Evolve consults again for the new species.
 */
#include "data/DataScreens.h"
#include "data/DataSystem.h"
#include "data/config/GlobalSystem.h"
#include "data/monster/SaveEntity.h"
#include "frame/helpers/LC.h"
#include "frame/helpers/Lists.h"
#include "frame/helpers/Mathc.h"
#include "frame/helpers/Maths.h"

namespace {

// Indexed by GetIndLevelIndex, so the order must match its answers, with "S" at TopGrade.
constexpr std::array GradeNames{"C", "B", "A", "S"};
constexpr int TopGrade = 3;

// The main talents open to a species: having none, then those of its column, written "id=weight".
struct MainTalents {
    explicit MainTalents(const DataEntity& species) {
        for (const std::string& entry : Maths::SplitReNull(species.Talents(), ' ', 1)) {
            const std::vector<std::string> parts = engine::Split(entry, '=');
            ids.push_back(parts[0]);
            // Both vectors grow together, since a drawn index of `weights` is used in `ids`. "a=3
            // b" adds the weights 3 and 0; a missing or unreadable weight counts as 0.
            weights.push_back(parts.size() > 1 ? engine::ParseInt(parts[1]).value_or(0) : 0);
        }
    }

    // The default entry is always there, hence more than one.
    bool SpeciesListsAny() const { return ids.size() > 1; }

    std::vector<std::string> ids{GlobalSystem::Data().Entity_Default_Talent};
    std::vector<int> weights{GlobalSystem::Data().Entity_Default_Talent_Odds};
};

}  // namespace

int SaveEntity::IndviMax() {
    return GlobalSystem::Data().Entity_Indvi_Max;
}

int SaveEntity::GetTalentValue(int min) {
    return Mathc::RandomMax(min, IndviMax());
}

std::string SaveEntity::GetIndLevel(DataEntityType t) const {
    return GradeNames[GetIndLevelIndex(t)];
}

int SaveEntity::GetIndLevelIndex(int val) {
    // 0 to 6 is "C", 7 to 12 "B", 13 to 15 "A" and from 16 on "S".
    return val > 15 ? TopGrade : val > 12 ? 2 : val > 6 ? 1 : 0;
}

int SaveEntity::GetIndScore() const {
    return std::ranges::count_if(EntityStats,
                                 [this](DataEntityType stat) { return GetIndLevelIndex(stat) == TopGrade; });
}

void SaveEntity::AddTalentVal(int vCount) {
    // Every stat can be drawn, whatever its present value.
    std::vector<DataEntityType> candidates(EntityStats.begin(), EntityStats.end());
    for (const DataEntityType stat : Mathc::Random(candidates, vCount)) SetIndData(stat, IndviMax());
}

// Stores the value without any limit; SetStrive adds the limit per stat and SetAddStrive the one
// on the total.
void SaveEntity::SetStriveData(DataEntityType t, int data) {
    DPStrive.SetData(t, data);
    SetFixedDataAlter();
}

int SaveEntity::StriveAll() const {
    int sum = 0;
    for (const DataEntityType stat : EntityStats) sum += GetStriveData(stat);
    return sum;
}

void SaveEntity::SetStrive(DataEntityType t, int val) {
    SetStriveData(t, Mathc::Limit(val, 0, GlobalSystem::Data().Entity_Strive_Max));
}

void SaveEntity::SetStrives(int val) {
    for (const DataEntityType stat : EntityStats) SetStrive(stat, val);
}

void SaveEntity::SetAddStrive(DataEntityType t, int val) {
    // With a total limit of 100 and 99 in use, adding 2 adds 1. SetStrive may then cut the result
    // further.
    const int room = GlobalSystem::Data().Entity_Strive_MaxCount - StriveAll();
    SetStrive(t, GetStriveData(t) + std::min(val, room));
}

void SaveEntity::SetStriveData(const DataEntity& target) {
    const GlobalConfigData& config = GlobalSystem::Data();
    // Past the limit the room would be negative, and SetAddStrive would take effort away.
    if (StriveAll() >= config.Entity_Strive_MaxCount) return;
    const DataEntityType stat = target.TalAdd();
    SetAddStrive(stat, target.GetDataInt(stat) < config.Entity_Strive_Add ? 1 : 2);
}

void SaveEntity::AddTalent(const std::string& tal, bool isHead) {
    if (Contains(Talents, tal)) return;
    if (!DataSystem::IsTalent(tal)) return DataScreens::Get().GetTip("该天赋不存在=" + tal);
    // A full list loses its last talent. Adding e to a, b, c, d gives e, a, b, c at the head and
    // a, b, c, e at the tail.
    if (Talents.size() >= TalentsMax) Talents.resize(TalentsMax - 1);
    Talents.insert(isHead ? Talents.begin() : Talents.end(), tal);
    SetFixedDataAlter();
}

// Unknown and repeated ids are skipped without taking up a place, so later ones can still fill the
// list.
void SaveEntity::SetTalents(std::vector<std::string> talents) {
    Talents.clear();
    for (std::string& id : talents) {
        if (Talents.size() == TalentsMax) break;
        if (DataSystem::IsTalent(id) && !Contains(Talents, id)) Talents.push_back(std::move(id));
    }
    SetFixedDataAlter();
}

void SaveEntity::InitTalent(int typeWeight) {
    SetTalents(DataSystem::GetTalent(typeWeight));
}

bool SaveEntity::IsStar() const {
    return Contains(Talents, GlobalSystem::Data().Entity_Data_Star_ID);
}

bool SaveEntity::IsBoss1() const {
    return Contains(Talents, GlobalSystem::Data().Entity_Data_Boss_ID);
}

bool SaveEntity::IsBoss2() const {
    return Contains(Talents, GlobalSystem::Data().Entity_Data_Boss2_ID);
}

// The roll is stored, so later readings answer the same talent.
std::string SaveEntity::Talent() {
    if (!DPInd.Any(DataEntityType::Talent)) InitTalent2();
    return GetIndData(DataEntityType::Talent);
}

std::string SaveEntity::GetTalnet() {
    const MainTalents talents(Data());
    // A species that lists nothing gets the default without a draw; otherwise the default takes
    // part with its own odds.
    return talents.ids[talents.SpeciesListsAny() ? Mathc::RandomIndex(talents.weights) : 0];
}

void SaveEntity::InitTalent2() {
    SetIndData(DataEntityType::Talent, GetTalnet());
}

// An unknown id leads to a roll instead of being stored.
void SaveEntity::SetTalent2(const std::string& talent) {
    SetIndData(DataEntityType::Talent, DataSystem::IsTalent(talent) ? talent : GetTalnet());
}

int SaveEntity::SetTalentUse(const std::string& talent) {
    if (!DataSystem::IsTalent(talent)) {
        LC::Error("特性不存在=" + talent);
        return TalentRefused;
    }
    if (talent == Talent()) return TalentAlready;
    // Only the default and the species' own talents are accepted, though SetTalent2 itself would
    // take any known one.
    if (!Contains(MainTalents(Data()).ids, talent)) return TalentRefused;
    SetTalent2(talent);
    return TalentSet;
}

// A talent row whose condition holds wins at once, even if a level row came before it; the first
// level row reached is the fallback. The answer points into the species' EvolveList and is not a
// copy.
const DataEntityEvolve* SaveEntity::GetEvolve() {
    const DataEntityEvolve* byLevel = nullptr;
    for (const DataEntityEvolve& row : Data().EvolveList) {
        if (Level < row.Level) continue;
        if (row.Type == DataEntityEvolveType::Talent && row.GetTalent(*this)) return &row;
        if (row.Type == DataEntityEvolveType::Level && !byLevel) byLevel = &row;
    }
    return byLevel;
}

void SaveEntity::Evolve(std::string id) {
    // Must come first, so that Data() below reads the new species.
    SetID(std::move(id));
    const MainTalents talents(Data());
    // The old main talent stays if the new species allows it or lists none of its own.
    if (talents.SpeciesListsAny() && !Contains(talents.ids, Talent())) InitTalent2();
}
