/*
 * Sets up a battle from a seed and then plays one side of it with random orders. The constructor
 * picks the kind, makes the teams and starts the scene; Play then steps it, and the condition it
 * passes to RunUntil is also what drives the battle, by calling Watch before a frame. Teams,
 * stages and orders are drawn from the random source that ScreenlessBattle seeds, so adding,
 * removing or reordering a draw changes what the later ones give for the same seed.
 */
#include "battlesim/RandomBattle.h"

#include "battle/ai/EntityComponentAI.h"
#include "battle/fighter/EnemySystem.h"
#include "battle/fighter/EntityBase.h"
#include "battle/scene/PlayerControl.h"
#include "battle/scene/SceneControl.h"
#include "data/DataSystem.h"
#include "data/GlobalCache.h"
#include "data/player/PlayerSystem.h"
#include "frame/GameSystem.h"

namespace {

// Secret must stay last, because the constructor leaves it out by dividing by one less.
constexpr std::array Kinds{LevelType::Combat, LevelType::CombatMan, LevelType::Pvp, LevelType::Secret};
constexpr int FramesBetweenOrders = 90;
constexpr int MaxSpeed = 4;
constexpr int MaxTeamSize = 3;
constexpr int LowestLevel = 5, HighestLevel = 70;

int StageLevel(const DataMap& map, const DataMapItem& stage) {
    return stage.IsNPC() ? map.GetNPC(stage.ValueNPC())->Level() : map.GetEnemy(stage.ValueEnemy())->levelMax();
}

}  // namespace

std::string RandomBattle::Report::Summary() const {
    return fmt::format("{} {} after {} steps:{}", EnumName(Kind), EnumName(Outcome), Steps, Survivors);
}

// `battle` is built first, which loads the records and seeds the random source that the body draws
// from. A monster takes two skills in turn from `nextSkill`, so a team of one from seed 10 gets
// skills 20 and 21, and seed 11 goes on at 22.
RandomBattle::RandomBattle(int seed) : battle(seed), nextSkill(seed * 2) {
    GlobalCacheData& record = GlobalCache::Data();
    record.Time = Mathc::Random(0, 24);
    record.Set_AttackPreview = Mathc::Random(0, 2);
    for (const char* item : {"治疗瓶", "木葫芦"}) record.AddItem(SaveItem::New(item, 2));

    // The last kind needs a realm among the records.
    const bool hasRealm = DataSystem::DictSceret().Count() > 0;
    // Seed 6 gives 6 % 4 = 2, an arena battle; without realms it gives 6 % 3 = 0, a wild one.
    report.Kind = Kinds[seed % (hasRealm ? Kinds.size() : Kinds.size() - 1)];
    if (report.Kind == LevelType::Pvp) {
        const int level = Mathc::RandomMax(LowestLevel, HighestLevel);
        // Team A is made in a statement of its own because C++ does not fix the order in which
        // arguments are evaluated, and both calls draw from the same random source and advance
        // `nextSkill`.
        SaveEntityList teamA = NewTeam(level);
        battle.StartArena(std::move(teamA), NewTeam(level), true);
    } else if (report.Kind == LevelType::Secret) {
        StartRealm();
    } else {
        StartStage(report.Kind);
    }
    // Has to follow the start, which sets the speed back to 1.
    GameSystem::SetGameSpeed(static_cast<float>(Mathc::RandomMax(1, MaxSpeed)));
}

SaveEntityList RandomBattle::NewTeam(int level) {
    const std::vector<const DataSkill*> skills = DataSystem::DictSkill().Values();
    // So that two teams cannot face each other for ever.
    std::vector<const DataSkill*> lethal;
    std::ranges::copy_if(skills, std::back_inserter(lethal), &DataSkill::CanKill);

    SaveEntityList team(Mathc::RandomMax(1, MaxTeamSize));
    for (SaveEntityPtr& monster : team) {
        monster = SaveEntity::New(Mathc::Random(DataSystem::GetEntityValues())->ID, level);
        monster->Skills = {Mathc::Random(lethal)->ID};
        // The counter wraps round at the end of the list and runs on from one monster to the next.
        // These two skills need not be lethal; the first one is.
        for (int more = 0; more < 2; ++more) monster->Skills.push_back(skills[nextSkill++ % skills.size()]->ID);
    }
    return team;
}

void RandomBattle::StartStage(LevelType kind) {
    std::vector<std::pair<const DataMap*, const DataMapItem*>> stages;
    for (const DataLevelInfo& level : DataSystem::GetLevel()->Levels) {
        const DataMap* map = DataSystem::GetMap(level.MapID);
        for (const DataMapItem* stage : map->ItemAll()) {
            if (stage->Type == kind) stages.emplace_back(map, stage);
        }
    }
    const auto [map, stage] = Mathc::Random(stages);
    // The team matches the level of the stage but is never below 5: a stage of level 3 meets a
    // team of level 5, one of level 30 a team of level 30.
    battle.SetParty(NewTeam(std::max(StageLevel(*map, *stage), LowestLevel)));
    battle.StartStage(map->ID, stage->ID);
}

void RandomBattle::StartRealm() {
    std::vector<std::pair<std::string, std::string>> options;
    for (const auto& [id, realm] : DataSystem::DictSceret()) {
        for (const DataSceretItem& option : realm->Items) {
            if (option.IsBattle()) options.emplace_back(id, option.ID);
        }
    }
    const auto [realm, option] = Mathc::Random(options);
    battle.SetParty(NewTeam(Mathc::RandomMax(LowestLevel, HighestLevel)));
    battle.StartRealm(realm, option);
}

const RandomBattle::Report& RandomBattle::Play(float seconds) {
    battle.RunUntil(
        [this] {
            // RunUntil asks once more after its last step, so Play(1) makes 60 steps and up to 61
            // calls of Watch.
            Watch();
            return report.Outcome != GameStateType::None;
        },
        seconds);

    report.Steps = static_cast<int>(GameSystem::GameVSIndex());
    // Play may be called many times on one battle, so the list is built anew, while SkillsUsed
    // keeps growing.
    report.Survivors.clear();
    for (const SaveEntityList& team : {GlobalCache::Data().Entitys(), SceneControl::EntitysNPC()}) {
        for (const SaveEntityPtr& monster : team) {
            report.Survivors +=
                fmt::format(" {} L{} {}HP {}XP", monster->ID, monster->Level, monster->HPNow, monster->Exp);
        }
    }
    report.Errors = battle.Errors;
    report.Warnings = battle.Warnings;
    return report;
}

void RandomBattle::Watch() {
    for (const Ref<EntityBase>& entity : EnemySystem::GetEntities()) {
        if (const DataSkill* skill = entity->AI->SkillInUse()) report.SkillsUsed.insert(skill->ID);
    }
    report.Outcome = ScreenlessBattle::Outcome();
    // The outcome is read first, so a finished battle gets no more orders. While it is open, one
    // is given at every 90th call, about a second and a half of virtual time.
    if (report.Outcome == GameStateType::None && ++frames % FramesBetweenOrders == 0) GiveOrder();
}

// With no regard for whether the order makes sense, or comes at a good moment.
void RandomBattle::GiveOrder() {
    AICombatPlayer& side = *PlayerSystem::LocalAI();
    // Nothing is ordered for a side that the computer plays.
    if (side.IsPlayerAI()) return;
    const int roll = Mathc::Random(0, 10);
    if (roll == 0) return side.OrderEntity(Mathc::Random(side.Entitys));
    if (roll == 1) return side.OrderOperation(Mathc::Random<PlayerOrderType>());
    if (roll == 2 && !side.Items().empty()) return side.OnUse(Mathc::Random(side.Items()));
    // Rolls 3 to 6 come here, and so does a 2 when there are no items to use. From 7 up, or with
    // no monster to order, the turn passes without an order.
    if (const auto entity = side.Entity(); entity && roll < 7) {
        side.OrderSkill(*DataSystem::GetSkill(Mathc::Random(entity->Save->Skills)));
    }
}
