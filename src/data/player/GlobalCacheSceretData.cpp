/*
 * Runs one trip through a secret realm floor by floor. NewGame resets the state and InitLevel
 * fills Options with the floor's choices, one of which OptionIndex selects. OrderAward rolls that
 * choice's goods into Goods, and NextGame moves on to the next floor. At the end GetGood hands out
 * what was gathered, whole or reduced, and Recycle empties the lists.
 */
#include "data/player/GlobalCacheSceretData.h"

#include "data/DataScreens.h"
#include "data/DataSystem.h"
#include "data/GlobalCache.h"
#include "data/config/GlobalSystem.h"
#include "data/monster/SaveEntity.h"
#include "frame/helpers/LC.h"
#include "frame/helpers/Mathc.h"

namespace {

using OptionList = std::vector<const DataSceretItem*>;

// A random choice enters the pool only if it carries this in place of a floor number.
constexpr int AnyFloor = -1;

// Entry n of `chances` is the chance of getting n+1 choices. With 0.5, 0.3, 0.2 and a roll of 0.6,
// the first entry leaves 0.1 and the second -0.2, so the count is 2. An empty list gives 0.
int DrawOptionCount(const std::vector<float>& chances) {
    float rest = Mathc::Random();
    int count = 0;
    for (const float chance : chances) {
        ++count;
        rest -= chance;
        if (rest <= 0) break;
    }
    return count;
}

// Draws without repeats, since each pick leaves the pool. The weights are rebuilt every round so
// that their indices match the shrunken pool, and a pool smaller than `count` is simply used up.
OptionList DrawOptions(OptionList pool, int count) {
    OptionList drawn;
    for (; count > 0 && !pool.empty(); --count) {
        std::vector<int> weights;
        for (const DataSceretItem* option : pool) weights.push_back(option->Odds);
        const auto pick = pool.begin() + Mathc::RandomIndex(weights);
        drawn.push_back(*pick);
        pool.erase(pick);
    }
    return drawn;
}

}  // namespace

void GlobalCacheSceretData::NewGame(const std::string& id, int type) {
    *this = {.IsStart = true, .ID = id, .Level = 1, .Type = type, .Data = DataSystem::GetSceret(id)};
    InitLevel();
}

void GlobalCacheSceretData::InitLevel() {
    Options.clear();
    OptionIndex = 0;
    OptionList fixed, pool;
    for (const DataSceretItem& option : Data->Items) {
        if (option.IsMain() && option.Level == Level) fixed.push_back(&option);
        if (option.IsRandom() && option.Level == AnyFloor) pool.push_back(&option);
    }
    if (fixed.size() > 1) LC::Error(fmt::format("秘境={}的第{}层有多个固定关卡", ID, Level));
    // A fixed choice stands alone and keeps random ones off its floor. If there are several, the
    // first in the record wins.
    if (!fixed.empty()) return Options.push_back(fixed.front());
    if (std::ranges::any_of(pool, [](const DataSceretItem* option) { return option->Odds <= 0; })) {
        return LC::Error("秘境=" + ID + "的随机层权重必须大于0");
    }
    Options = DrawOptions(std::move(pool), DrawOptionCount(Data->LevelCounts));
}

void GlobalCacheSceretData::NextGame(bool hasAward) {
    // The award is rolled from the current Option, so it has to come before InitLevel replaces the
    // choices.
    if (hasAward) OrderAward(nullptr);
    ++Level;
    InitLevel();
}

void GlobalCacheSceretData::OrderAward(Action call) {
    AddGood(Data->GetGoods(Option().Good, std::to_string(Type))->Get(), std::move(call));
}

void GlobalCacheSceretData::AddGood(const SaveItemList& add, Action call) {
    if (add.empty()) return call();
    DataSystem::CombineGoods(Goods, add);
    DataScreens::Get().ShowTipAward(add, std::move(call));
}

// The loss changes Goods itself, so a second call would reduce the loot again. A stack of 5
// becomes 2, and a single item vanishes on a roll above 0.5.
SaveItemList GlobalCacheSceretData::GetGood(bool isState) {
    if (isState) return Goods;
    for (auto row = Goods.rbegin(); row != Goods.rend(); ++row) {
        if (!*row) continue;
        if ((*row)->Number > 1) {
            (*row)->Number /= 2;
        } else if (Mathc::Random() > 0.5f) {
            *row = nullptr;
        }
    }
    // Lost items are only nulled in the loop and removed here, because erasing there would upset
    // the iteration.
    std::erase(Goods, nullptr);
    return Goods;
}

// With a strongest monster of 30, an offset of 2, LevelAdd 0 and an easing of 5, the level is 27,
// unless the difficulty's minimum is higher.
int GlobalCacheSceretData::GetLevel(int level) const {
    const GlobalConfigData& config = GlobalSystem::Data();
    int top = 0;
    for (const SaveEntityPtr& monster : GlobalCache::Data().EntitysSelf()) top = std::max(top, monster->Level);
    return std::max(config.Entity_Level_Secret_Min[Type],
                    level + top + LevelAdd - config.Entity_Level_Secret_Easy[Type]);
}

void GlobalCacheSceretData::Recycle() {
    Goods.clear();
    Records.clear();
    Options.clear();
    OptionIndex = 0;
    Level = -1;
    LevelAdd = 0;
}

const DataSceretItem& GlobalCacheSceretData::Option() const {
    return *Options.at(OptionIndex);
}

float GlobalCacheSceretData::ProgValue() const {
    return Data ? static_cast<float>(Level) / Data->LevelCount : 0;
}

// True from the moment the last floor is entered: with 10 floors, as soon as Level is 10.
bool GlobalCacheSceretData::IsGameOver() const {
    return Data && Level >= Data->LevelCount;
}
