// One monster as the game keeps it: in the party, the box, an egg or an opponent's team. Reading its species or its
// stats may migrate an old identifier or rebuild a cache, so those readers are not const.
// The bodies are in SaveEntity.cpp (creation, species, stats), ...Exp.cpp and ...Growth.cpp.
#pragma once

#include "data/Fwd.h"
#include "data/monster/DataCacheEntity.h"
#include "data/monster/SaveEntityControl.h"
#include "data/records/DataPacket.h"
#include "data/save/SaveDBase.h"

struct DataEntityEvolve;

class SaveEntity : public SaveDBase, public std::enable_shared_from_this<SaveEntity> {
public:
    static constexpr size_t TalentsMax = 4;
    // What starters and hatchlings begin with.
    static constexpr const char* DefaultHuluID = "木葫芦";
    static constexpr int FirstLevel = 5, FirstSP = 50;
    // The answers of SetTalentUse.
    static constexpr int TalentSet = 0, TalentRefused = 1, TalentAlready = 2;

    // Creation. Rolling resets the SP of a monster that is not custom, so set another SP afterwards.
    static SaveEntityPtr New(std::string id, int level, int sp = FirstSP, std::string huluID = DefaultHuluID);
    // A newly rolled monster from this template, without a SID.
    SaveEntityPtr Copy() const;
    void Init();
    // Rolls it anew at a level, as a wild monster.
    void InitLevel(float level, int minTalent, bool hasLevelMax);
    // Prepares it to join the player, raising `type` individual values and putting `talents2` first.
    void InitCatch(int type, const std::vector<std::string>& talents2);
    // Full HP and SP, out of battle.
    void InitData();
    void Recycle() { Control().Recycle(); }

    // The species.
    const DataEntity& Data();
    void SetID(std::string id);
    void RefreshExternalIDChange();
    std::string Name();
    std::string Text();
    std::string TypeLevel();
    std::string Path();
    const Sprite* Icon();
    int UID();
    int Weight();
    int Volume();
    int TalSpeed();
    float AttRepel();
    DataEntityClassType TypeClass();
    DataEntityClassType TypeClass2();
    bool IsTypeClass2() { return TypeClass2() != DataEntityClassType::None; }

    // Stats.
    const DataCacheEntity& FixedData();
    void SetFixedDataAlter() { fixedDataAlter = true; }
    void RefreshFixedData();
    // Rebuilds elements and stats from the present buffs.
    void Refresh();
    int HP() { return FixedData().GetHP(BossHP); }
    int HPBase() { return GetValue(DataEntityType::HP); }
    int Att() { return GetValue(DataEntityType::Att); }
    int Att2() { return GetValue(DataEntityType::Att2); }
    int Def() { return GetValue(DataEntityType::Def); }
    int Def2() { return GetValue(DataEntityType::Def2); }
    int SpeedThink() { return GetValue(DataEntityType::Speed); }
    int SpeedMove();
    int GetValue(DataEntityType type) { return FixedData().GetValue(type); }
    // Without talents and buffs.
    int GetValue(DataEntityType type, int level);
    // What the last `up` levels added.
    int GetValueLevel(DataEntityType type, int up) { return GetValue(type, Level) - GetValue(type, Level - up); }
    // Rich text of what talents add; empty if nothing.
    std::string GetValueAdd(DataEntityType type);
    float GetValueTalent(DataTalentValueType type, float def) { return FixedData().GetTalentValue(type, def); }
    float AttHPGet1() { return GetValueTalent(DataTalentValueType::HPGet1, 0); }
    float AttHPGet2() { return GetValueTalent(DataTalentValueType::HPGet2, 0); }
    float AttHPGetAll() { return GetValueTalent(DataTalentValueType::HPGetAll, 0); }
    float AttHitRate() { return GetValueTalent(DataTalentValueType::HitRate, 1); }
    float AttDesire();
    static float AttDesireD();
    float ProgHP();
    float ProgSP();
    bool IsMaster() { return FixedData().IsMaster; }
    DataEntityGenderType TypeGender() { return FixedData().TypeGender; }

    // Individual data.
    template <class Value>
    void SetIndData(DataEntityType t, Value data) {
        DPInd.SetData(t, data);
        SetFixedDataAlter();
    }
    std::string GetIndData(DataEntityType t) const { return DPInd.GetData(t); }
    int GetIndDataInt(DataEntityType t) const { return DPInd.GetDataInt(t); }
    template <class E>
    E GetIndType(DataEntityType t) const {
        return DPInd.GetType<E>(t);
    }
    int IndHP() const { return GetIndDataInt(DataEntityType::HP); }
    int IndAtt() const { return GetIndDataInt(DataEntityType::Att); }
    int IndAtt2() const { return GetIndDataInt(DataEntityType::Att2); }
    int IndDef() const { return GetIndDataInt(DataEntityType::Def); }
    int IndDef2() const { return GetIndDataInt(DataEntityType::Def2); }
    int IndSpeed() const { return GetIndDataInt(DataEntityType::Speed); }
    static int IndviMax();
    // Rolls an individual value.
    static int GetTalentValue(int min);
    // The grade: "C", "B", "A" or "S", or 0 to 3.
    std::string GetIndLevel(DataEntityType t) const;
    int GetIndLevelIndex(DataEntityType t) const { return GetIndLevelIndex(GetIndDataInt(t)); }
    static int GetIndLevelIndex(int val);
    // How many stats grade "S".
    int GetIndScore() const;
    // Raises this many different individual values to the maximum.
    void AddTalentVal(int vCount);

    // Efforts.
    void SetStriveData(DataEntityType t, int data);
    int GetStriveData(DataEntityType t) const { return DPStrive.GetDataInt(t); }
    int StriveHP() const { return GetStriveData(DataEntityType::HP); }
    int StriveAtt() const { return GetStriveData(DataEntityType::Att); }
    int StriveAtt2() const { return GetStriveData(DataEntityType::Att2); }
    int StriveDef() const { return GetStriveData(DataEntityType::Def); }
    int StriveDef2() const { return GetStriveData(DataEntityType::Def2); }
    int StriveSpeed() const { return GetStriveData(DataEntityType::Speed); }
    int StriveAll() const;
    void SetStrive(DataEntityType t, int val);
    void SetStrives(int val);
    void SetAddStrive(DataEntityType t, int val);
    // The effort for defeating a monster of this species.
    void SetStriveData(const DataEntity& target);

    // The talent list.
    void AddTalent(const std::string& tal, bool isHead);
    void SetTalents(std::vector<std::string> talents);
    void InitTalent(int typeWeight);
    bool IsStar() const;
    bool IsBoss1() const;
    bool IsBoss2() const;
    bool IsBoss() const { return IsBoss1() || IsBoss2(); }

    // The main talent. It is rolled on first reading if there is none.
    std::string Talent();
    // Null if the table lacks it.
    const DataTalent* TalentData() { return FixedData().TalentData; }
    // Rolls one from the species' list, without storing it.
    std::string GetTalnet();
    void InitTalent2();
    void SetTalent2(const std::string& talent);
    int SetTalentUse(const std::string& talent);

    // The evolution that is due, or null.
    const DataEntityEvolve* GetEvolve();
    bool GetEvolveState() { return GetEvolve() != nullptr; }
    void Evolve(std::string id);

    // Experience; `level` is that of the defeated monster.
    int ExpMax() const;
    float ProgExp() const;
    int BattleExpTotal() const { return ExpAdd + ExpShareAdd; }
    static int GetExpAddBase(int level);
    int GetExpAdd(int level) const;
    int GetShareExpAdd(int level) const;
    void AddExpSP(int level);
    // Gathers a share, to be applied after the battle, and answers it.
    int AddShareExp(int level);
    // These three answer the levels gained.
    int AddExpValue(int exp, bool addToExpAdd);
    int OrderExp(int level, bool isStudy);
    int ApplyShareExp();

    // The battle state; see SaveEntityControl. The references can be assigned to.
    SaveEntityControl& Control();
    float& SPNow() { return Control().SPNow; }
    bool& IsReady() { return Control().IsReady; }
    bool& IsCombat() { return Control().IsCombat; }
    float& AttDesireValue() { return Control().AttDesireValue; }
    std::shared_ptr<CombatBuff>& Buff() { return Control().Buff; }
    std::map<std::string, Action>& BuffCall() { return Control().BuffCall; }
    std::vector<DataEntityClassType>& ClassType() { return Control().ClassType; }
    bool IsDie() const { return HPNow <= 0; }
    // Can be sent out.
    bool IsGo() { return !IsDie() && !IsReady() && !IsCombat(); }
    bool IsCatch() { return IsCombat() && !IsReady(); }
    void Ready(bool isReady) { Control().Ready(isReady); }
    void Combat(bool isCombat) { Control().Combat(isCombat); }
    void ResetState(bool resetBattleExp) { Control().ResetState(resetBattleExp); }
    void VSMove(BuffHolder& entity) { Control().VSMove(entity); }
    void VSMoveThinked() { Control().VSMoveThinked(); }
    CombatBuffStateType OrderThink(BuffHolder& entity) { return Control().OrderThink(entity); }
    std::vector<CombatBuffData> AddBuff(const std::string& buffStr) { return Control().AddBuff(buffStr); }
    void AddBuffCall(const std::string& id, Action call) { Control().AddBuffCall(id, std::move(call)); }
    void RunBuffCall() { Control().RunBuffCall(); }
    bool OrderHurt(int& val, DataSkillAddType typeAdd) { return Control().OrderHurt(val, typeAdd); }
    bool OrderSP(float val) { return Control().OrderSP(val); }
    void SetAttDesire(float delta) { Control().SetAttDesire(delta); }
    void ReAttDesire() { Control().ReAttDesire(); }
    int GetSkillValue(const DataSkill& skill) { return Control().GetSkillValue(skill); }
    EntityRestrainType GetSkillRestrain(const DataSkill& skill, int& value) {
        return Control().GetSkillRestrain(skill, value);
    }
    int GetDef(float att) { return Control().GetDef(att); }
    int GetDef2(float att) { return Control().GetDef2(att); }
    int GetDef3(float att) { return Control().GetDef3(att); }
    static int GetCure(float value) { return SaveEntityControl::GetCure(value); }
    void UseItem(const DataItem& item) { Control().UseItem(item); }
    bool TrySelectAutoSkill(std::string& skill, bool checkSP) { return Control().TrySelectAutoSkill(skill, checkSP); }

    bool IsCustom = false;  // authored: rolling keeps its skills, talents and SP
    std::string ID;         // the species
    int Level = 1;
    int Exp = 0;  // within the current level
    int SP = FirstSP;
    std::string HuluID = DefaultHuluID;
    std::vector<std::string> Skills;
    std::vector<std::string> Talents;
    DataPacket DPInd;  // individual values, Talent, Master and TypeGender
    DataPacket DPStrive;
    int HPNow = 0;
    bool IsLock = false;
    int BossHP = 1;  // multiplies HP
    // The experience of the current battle.
    int ExpAdd = 0;
    int ExpShareAdd = 0;
    bool IsShareExpSettled = false;
    bool IsLevelUp = false;
    int BattleStartLevel = 0;
    int BattleStartExp = 0;
    int LevelUpCount = 0;
    int TalentSCount = 0;  // individual values raised by advertisements

private:
    bool IsAtLevelMax() const;

    std::unique_ptr<DataCacheEntity> fixedData;
    std::unique_ptr<SaveEntityControl> control;
    const DataEntity* dataCache = nullptr;
    std::string dataCacheID;
    bool fixedDataAlter = true;
};
BOOST_DESCRIBE_STRUCT(SaveEntity, (SaveDBase),
                      (IsCustom, ID, Level, Exp, SP, HuluID, Skills, Talents, DPInd, DPStrive, HPNow, IsLock, BossHP,
                       ExpAdd, ExpShareAdd, IsShareExpSettled, IsLevelUp, BattleStartLevel, BattleStartExp,
                       LevelUpCount, TalentSCount))
