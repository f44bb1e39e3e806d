/*
 * Turns defeated monsters into experience, levels and maximum SP. OrderExp pays at once, while
 * AddShareExp gathers shares that ApplyShareExp pays out later; both end in AddExpValue, which
 * alone raises the level here.
 */
#include "data/config/GlobalSystem.h"
#include "data/monster/SaveEntity.h"
#include "frame/helpers/Mathc.h"

int SaveEntity::ExpMax() const {
    const GlobalConfigData& config = GlobalSystem::Data();
    return Mathc::CeilToInt(config.Entity_Exp_Add * (Level * Level) + config.Entity_Exp_Base);
}

float SaveEntity::ProgExp() const {
    return static_cast<float>(Exp) / ExpMax();
}

int SaveEntity::GetExpAddBase(int level) {
    const GlobalConfigData& config = GlobalSystem::Data();
    return Mathc::CeilToInt(config.Entity_Exp_Add2 * (level * level) + config.Entity_Exp_Base2);
}

// The bonus follows the level gap within its limits: at 0.25 per level, an opponent two levels
// higher gives 1.5 times the base.
int SaveEntity::GetExpAdd(int level) const {
    const GlobalConfigData& config = GlobalSystem::Data();
    const float bonus =
        Mathc::Limit(config.Entity_Exp_Offset * (level - Level), config.Entity_Exp_Min, config.Entity_Exp_Max);
    return Mathc::CeilToInt((bonus + 1) * GetExpAddBase(level));
}

int SaveEntity::GetShareExpAdd(int level) const {
    return std::max(1, Mathc::CeilToInt(GlobalSystem::Data().Entity_Exp_Study * GetExpAdd(level)));
}

void SaveEntity::AddExpSP(int level) {
    const GlobalConfigData& config = GlobalSystem::Data();
    // A level 10 monster gains SP only from level 6 upwards.
    if (Level < 2 * level) SP = Mathc::Limit(SP + 1, config.Entity_SP_Base, config.Entity_SP_Max);
}

bool SaveEntity::IsAtLevelMax() const {
    return Level >= GlobalSystem::Data().Entity_Level_Max;
}

int SaveEntity::AddExpValue(int exp, bool addToExpAdd) {
    if (exp < 1 || IsAtLevelMax()) return 0;
    Exp += exp;
    if (addToExpAdd) ExpAdd += exp;
    const int oldLevel = Level;
    while (Exp >= ExpMax() && !IsAtLevelMax()) {
        // ExpMax depends on Level, so the cost is taken off before the level rises. With costs of
        // 30 and then 40, 75 Exp gives two levels and leaves 5.
        Exp -= ExpMax();
        ++Level;
        ++LevelUpCount;
        IsLevelUp = true;
    }
    // At the top level the surplus is cut to one short of a full bar.
    Exp = std::min(Exp, ExpMax() - 1);
    return Level - oldLevel;
}

int SaveEntity::OrderExp(int level, bool isStudy) {
    // Comes first, so SP is judged by the level held before this gain.
    AddExpSP(level);
    return AddExpValue(isStudy ? GetShareExpAdd(level) : GetExpAdd(level), true);
}

int SaveEntity::AddShareExp(int level) {
    AddExpSP(level);
    if (IsAtLevelMax()) return 0;
    const int share = GetShareExpAdd(level);
    ExpShareAdd += share;
    return share;
}

int SaveEntity::ApplyShareExp() {
    if (std::exchange(IsShareExpSettled, true)) return 0;
    if (IsDie()) ExpShareAdd = 0;
    // False, since BattleExpTotal already counts the share through ExpShareAdd.
    return AddExpValue(ExpShareAdd, false);
}
