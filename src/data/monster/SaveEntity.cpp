/*
 * Creates, copies and reads one monster. New and Copy set the plain fields and then call Init,
 * whose InitLevel rolls the rest and ends in InitData, so health is filled from finished stats.
 * Reads pass through two caches: Data holds the species row and FixedData the final stats. A
 * changed ID drops the first and marks the second, which is then rebuilt at its next read.
 */
#include "data/monster/SaveEntity.h"

#include "data/DataSystem.h"
#include "data/config/GlobalSystem.h"
#include "frame/helpers/LC.h"
#include "frame/helpers/Mathc.h"

namespace {

// A rolled monster knows four of the skills it learnt last, this many more being candidates.
constexpr int SkillLevelRange = 3;
constexpr int WildTalentWeights = 0;
// Keeps the level's square, which the experience curve needs, within an int.
constexpr float UncappedLevelMax = 9999;

}  // namespace

SaveEntityPtr SaveEntity::New(std::string id, int level, int sp, std::string huluID) {
    auto monster = std::make_shared<SaveEntity>();
    monster->EnsureSID();
    monster->ID = std::move(id);
    monster->Level = level;
    monster->SP = sp;
    monster->HuluID = std::move(huluID);
    monster->Init();
    return monster;
}

// Not a twin: the individual values are not carried over, and Init rolls them anew. IsCustom must
// be set before Init, which keeps the copied skills only for a custom monster.
SaveEntityPtr SaveEntity::Copy() const {
    auto copy = std::make_shared<SaveEntity>();
    copy->ID = ID;
    copy->IsCustom = IsCustom;
    copy->Level = Level;
    copy->Exp = Exp;
    copy->SP = SP;
    copy->HuluID = HuluID;
    copy->Skills = Skills;
    copy->Talents = Talents;
    copy->BossHP = BossHP;
    copy->TalentSCount = TalentSCount;
    copy->Init();
    return copy;
}

void SaveEntity::Init() {
    InitLevel(static_cast<float>(Level), 1, true);
    // Comes after InitLevel, which sets Master to 0.
    SetIndData(DataEntityType::Master, 1);
}

void SaveEntity::InitLevel(float level, int minTalent, bool hasLevelMax) {
    const GlobalConfigData& config = GlobalSystem::Data();
    Level = static_cast<int>(Mathc::Limit(level, 1.0f, hasLevelMax ? config.Entity_Level_Max : UncappedLevelMax));
    LC::P("初始化妖怪");

    DPInd.Init<DataEntityType>();
    for (const DataEntityType stat : EntityStats) SetIndData(stat, GetTalentValue(minTalent));
    SetIndData(DataEntityType::Master, 0);
    const bool isWoman = GetTalentValue(1) > IndviMax() / 2;
    SetIndData(DataEntityType::TypeGender, ToInt(isWoman ? DataEntityGenderType::Woman : DataEntityGenderType::Man));
    InitTalent2();
    DPStrive.Init<DataEntityType>();
    SetStrives(0);

    // A custom monster keeps the skills and SP it was given; for others they are replaced here.
    if (!IsCustom) {
        Skills = DataSystem::GetSkillEnemy(Data().ID, Level, SkillLevelRange);
        InitTalent(WildTalentWeights);
        SP = config.Entity_SP_Base;
    }
    InitData();
}

// BossHP falls to 1, and InitData comes last so that full health counts the added talents.
void SaveEntity::InitCatch(int type, const std::vector<std::string>& talents2) {
    SP = GlobalSystem::Data().Entity_SP_Base;
    Exp = 0;
    BossHP = 1;
    AddTalentVal(type);
    for (const std::string& talent : talents2) AddTalent(talent, true);
    InitData();
}

void SaveEntity::InitData() {
    Recycle();
    HPNow = HP();
    SPNow() = static_cast<float>(SP);
}

SaveEntityControl& SaveEntity::Control() {
    if (!control) control = std::make_unique<SaveEntityControl>(*this);
    return *control;
}

const DataEntity& SaveEntity::Data() {
    RefreshExternalIDChange();
    if (dataCache) return *dataCache;
    // The replacement ID is stored before the lookup, so the row, the ID and dataCacheID agree
    // from here on. If the ID changes, SetID also marks the stats for rebuilding.
    SetID(GlobalSystem::Data().GetEntityNewID(ID));
    dataCache = DataSystem::GetEntity(ID);
    dataCacheID = ID;
    return *dataCache;
}

void SaveEntity::SetID(std::string id) {
    if (id == ID) return;
    ID = std::move(id);
    dataCache = nullptr;
    SetFixedDataAlter();
}

void SaveEntity::RefreshExternalIDChange() {
    // ID can be assigned directly, past SetID. Comparing it with the ID of the cached row catches
    // that.
    if (!dataCache || dataCacheID == ID) return;
    dataCache = nullptr;
    SetFixedDataAlter();
}

std::string SaveEntity::Name() {
    return Data().Name;
}

std::string SaveEntity::Text() {
    return Data().Text();
}

std::string SaveEntity::TypeLevel() {
    return Data().TypeLevel();
}

std::string SaveEntity::Path() {
    return Data().Path();
}

const Sprite* SaveEntity::Icon() {
    return Data().GetIcon(IsStar());
}

int SaveEntity::UID() {
    return Data().UID();
}

int SaveEntity::Weight() {
    return Data().Weight();
}

int SaveEntity::Volume() {
    return Data().Volume();
}

int SaveEntity::TalSpeed() {
    return FixedData().GetDataValue(DataEntityType::Speed);
}

float SaveEntity::AttRepel() {
    return Data().AttRepel();
}

DataEntityClassType SaveEntity::TypeClass() {
    return Data().TypeClass();
}

DataEntityClassType SaveEntity::TypeClass2() {
    return Data().TypeClass2();
}

const DataCacheEntity& SaveEntity::FixedData() {
    RefreshExternalIDChange();
    // Level and fight state may change without raising the flag, so IsBuiltFor compares them as
    // well.
    if (!fixedData || fixedDataAlter || !fixedData->IsBuiltFor(*this)) RefreshFixedData();
    return *fixedData;
}

// When this returns early the flag stays as it was, so a read after the rolls builds the stats;
// until then they read 0.
void SaveEntity::RefreshFixedData() {
    if (!fixedData) fixedData = std::make_unique<DataCacheEntity>();
    // A template has not been rolled, and has no stats.
    if (DPInd.dataDcit.empty() || DPStrive.dataDcit.empty()) return;
    fixedData->Refresh(*this);
    fixedDataAlter = false;
}

void SaveEntity::Refresh() {
    // Starting again from the species' own elements sheds those of buffs that have ended.
    ClassType() = {TypeClass()};
    if (IsTypeClass2()) ClassType().push_back(TypeClass2());
    if (Buff()) {
        Buff()->FillClassType(ClassType());
        Buff()->isAlter = false;
    }
    SetFixedDataAlter();
    RefreshFixedData();
}

// Level, talents and buffs play no part in this speed.
int SaveEntity::SpeedMove() {
    return TalSpeed() + IndSpeed() + Mathc::RoundInt(GlobalSystem::Data().Entity_Strive_Value * StriveSpeed(), 0);
}

int SaveEntity::GetValue(DataEntityType type, int level) {
    return Data().GetValue(level, type, GetIndDataInt(type), GetStriveData(type));
}

std::string SaveEntity::GetValueAdd(DataEntityType type) {
    const int plain = GetValue(type, Level);
    // Talents only, without buffs: 100 plain and one talent of 0.25 show +25. A loss brings its
    // own minus sign.
    const int added = FixedData().ApplyTalents(type, plain) - plain;
    if (added > 0) return fmt::format(" <size=28><color=#5EFF85>+{0}</color></size>", added);
    if (added < 0) return fmt::format(" <size=28><color=#FF4747>{0}</color></size>", added);
    return "";
}

float SaveEntity::AttDesire() {
    return AttDesireD() * (AttDesireValue() * (Data().AttDesire() + 1));
}

float SaveEntity::AttDesireD() {
    return GlobalSystem::Data().Entity_AttDesire;
}

float SaveEntity::ProgHP() {
    // A monster without stats has an HP of 0, and the test keeps that from dividing.
    return HP() > 0 ? static_cast<float>(HPNow) / HP() : 0;
}

float SaveEntity::ProgSP() {
    return SP > 0 ? SPNow() / SP : 0;
}
