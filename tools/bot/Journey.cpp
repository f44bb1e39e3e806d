/*
 * Drives the game turn by turn. Play alternates TakeTurn, which picks a move on the node screen,
 * with Settle, which plays out the battles, challenges and prompts that follow until that screen
 * is free again. The members opponent, hunted and trainingLeft carry news between the two: what
 * Fight records decides whether a later turn trains, rests or challenges. Begin has to come first,
 * as it leads to the first node screen.
 */
#include "bot/Journey.h"

#include "bot/Battle.h"
#include "bot/Judgement.h"
#include "data/GlobalCache.h"
#include "data/player/PlayerSystem.h"
#include "frame/SceneSystem.h"
#include "ui/tips/UITipNPC.h"
#include "world/level/UIFormLevel.h"

namespace bot {

namespace {

constexpr const char *LastMap = "云顶山", *EndingTask = "尾声";
constexpr int MostBattles = 1200, MostTurnsWithoutBattle = 200;
constexpr float SettlePatience = 3600;
// Shares of full HP.
constexpr float RestBelow = 0.45f, FitAbove = 0.7f;
// A task's opponent may be this many levels ahead before the bot trains first.
constexpr int DaredLevels = 2;
constexpr int TrainingAfterDefeat = 4;
// A partner this far behind the strongest is too weak to lead in the wild; within two levels it needs no practice.
constexpr int MostLag = 7, LeastLag = 3;

int TopLevel() {
    return Strongest()->Level;
}

const DataMapItem* TaskStage() {
    const DataMapTask& task = *atlas::Map().NowTask();
    // A task to go somewhere has no stage. Its Value then names a node, and TakeTurn walks there.
    return task.IsGo() ? nullptr : atlas::Map().GetNodeEvent(task.Value);
}

// The strongest, unless the second best could do with the experience.
SaveEntityPtr RoadLeader() {
    SaveEntityList party = Party();
    std::ranges::stable_sort(party, std::greater(), [](const SaveEntityPtr& monster) { return Worth(*monster); });
    if (party.size() == 1 || party[1]->ProgHP() < RestBelow) return party[0];
    const int lag = party[0]->Level - party[1]->Level;
    // The comparison gives index 0 or 1. With the strongest at level 20 the limit is min(7, 5), so
    // a second who is 3 to 5 levels behind leads. Below level 12 the limit is under 3, and the
    // strongest always leads.
    return party[lag >= LeastLag && lag <= std::min(MostLag, TopLevel() / 4)];
}

bool NeedsRest() {
    // One fainted partner is put up with; a second one calls for a rest.
    return Strongest()->ProgHP() < RestBelow || std::ranges::count_if(Party(), &SaveEntity::IsDie) > 1;
}

bool IsAnyoneHurt() {
    return std::ranges::any_of(Party(), [](const SaveEntityPtr& monster) { return monster->ProgHP() < FitAbove; });
}

// The one who steps up on arrival here.
const DataMapItem* Challenger() {
    for (const DataMapItem* stage : atlas::Map().NowNodeEvents()) {
        const bool isOffered = stage->IsNPC() && (!stage->IsTaskShow || stage == TaskStage());
        if (isOffered && !PlayerSystem::GetIsUnLockNPC(atlas::Map().ID, stage->ID)) return stage;
    }
    throw playtest::Failure("a challenge came from nobody");
}

}  // namespace

void Journey::Begin(int starter) {
    for (const Patience patience("starting", SettlePatience); !hands.TryTap("\"开始冒险\""); hands.Pause())
        patience.Check();
    hands.Tap(fmt::format("UIFormEntitySelect.ButtonSelect[{}]", starter));
    hands.Tap("UIFormEntitySelect.ButtonStart");
    Settle();
}

void Journey::Play(const std::string& stopAt) {
    for (int turns = 0; !PlayerSystem::GetUnLockTask(LastMap, EndingTask);) {
        if (atlas::Map().NowTask()->Value == stopAt) return;
        const int battles = diary.Battles();
        TakeTurn();
        Settle();
        // Only a turn that adds a battle to the diary resets the count, so walking in circles
        // fails on the 201st such turn.
        turns = diary.Battles() > battles ? 0 : turns + 1;
        if (turns > MostTurnsWithoutBattle || battles > MostBattles)
            throw playtest::Failure("getting nowhere with the task " + atlas::Map().NowTask()->ID);
    }
    // Reaching the ending before any task named the boss is a failure, so a misspelt name does not
    // pass for a finished run.
    if (!stopAt.empty()) throw playtest::Failure("no task named " + stopAt);
}

void Journey::Settle() {
    for (const Patience patience("waiting for the node screen", SettlePatience);; patience.Check()) {
        // Gives the last tap time to show its effect; without it the node screen could look free
        // too soon.
        hands.Pause();
        if (SceneSystem::IsLoading()) continue;
        // The order matters: the node screen counts as free only once no battle, challenge or
        // prompt is left, even if its form is already open.
        if (Battle::IsOn()) {
            Fight();
        } else if (Hands::IsOpen<UITipNPC>()) {
            AnswerChallenge();
        } else if (!hands.AnswerPrompt() && Hands::IsOpen<UIFormLevel>()) {
            return;
        }
    }
}

void Journey::Fight() {
    const DataMapItem& stage = *atlas::Map().GetNodeEvent(GlobalCache::LevelNodeCombat());
    const Battle::Outcome outcome = Battle(hands).Play();
    // Any enemy stage fought while hunting counts as training, won or lost, not just the hunted
    // one.
    const bool isTraining = hunted && stage.IsEnemy();
    diary.AddBattle(stage, outcome.isWon, outcome.gameSeconds, isTraining);
    if (isTraining && trainingLeft > 0) --trainingLeft;
    if (!stage.IsNPC() || outcome.isWon) return;
    // Accepts turns this trainer down until the top level has risen above the one noted here,
    // unless it belongs to the task. Clearing opponent makes Challenge see to the party's wounds
    // again before the next try.
    lostAtLevel[stage.ID] = TopLevel();
    opponent = nullptr;
    if (&stage == TaskStage()) trainingLeft = TrainingAfterDefeat;
}

void Journey::AnswerChallenge() {
    // If the challenge cannot be closed, the fight goes ahead after all.
    if (!Accepts(*Challenger()) && hands.TryTap("UITipNPC.ButtonClose")) return;
    hands.Tap("UITipNPC.ButtonStart");
}

bool Journey::Accepts(const DataMapItem& trainer) const {
    // The task's trainer is faced only after Challenge has picked it, which happens once nobody is
    // hurt. Until then its challenge is declined.
    if (&trainer == TaskStage()) return &trainer == opponent;
    const auto lost = lostAtLevel.find(trainer.ID);
    if (lost != lostAtLevel.end() && TopLevel() <= lost->second) return false;
    return Strongest()->ProgHP() >= FitAbove && TopLevel() + 1 >= atlas::LevelOf(trainer);
}

void Journey::TakeTurn() {
    UseThisNode();
    errands.Tidy();
    while (errands.Give(DataItemUseType::Exp, RoadLeader())) hands.Pause();
    // Judged after UseThisNode, whose healing may have removed the need. Returning here leaves
    // hunted as it is, so training resumes at the same stage after the rest.
    if (NeedsRest()) return Rest();

    const DataMapItem* stage = TaskStage();
    const bool isDuel = stage && stage->IsNPC();
    if (isDuel && NeedsTraining(*stage)) return Train();
    hunted = nullptr;
    if (isDuel) return Challenge(*stage);
    errands.PutFirst(RoadLeader());
    if (stage) return Approach(*stage);
    StepTowards(*atlas::Map().GetNode(atlas::Map().NowTask()->Value));
}

void Journey::UseThisNode() {
    for (const DataMapItem* stage : atlas::Map().NowNodeEvents()) {
        if (stage->Type == LevelType::CureCenter && IsAnyoneHurt()) errands.Heal(*stage);
        if (stage->Type == LevelType::Store) errands.Shop(*stage);
        if (!stage->IsTree() || stage->IsTaskShow) continue;
        if (PlayerSystem::GetUnLockTree(atlas::Map().ID, stage->ID, stage->ValueTree(), stage->ValueTreeTime()) > 0)
            continue;
        errands.Start(*stage);
        hands.AnswerAllPrompts();
    }
}

// Beside a cure centre it heals where it stands.
void Journey::Rest() {
    Approach(*atlas::Find(LevelType::CureCenter).at(0).stage);
}

bool Journey::NeedsTraining(const DataMapItem& trainer) const {
    // At level 12 a trainer of level 15 calls for training (14 < 15), but one of level 14 does
    // not.
    return trainingLeft > 0 || TopLevel() + DaredLevels < atlas::LevelOf(trainer);
}

// Among the strongest monsters that are still safe to fight, and not too far away.
void Journey::Train() {
    const auto appeal = [](const atlas::Place& place) {
        const int level = atlas::LevelOf(*place.stage);
        const bool isAlone = atlas::Map().GetEnemy(place.stage->ValueEnemy())->NumberMax() == 1;
        // Up to the party's top level each level adds a point; beyond it each takes away two. At
        // level 10, a lone monster of level 10 scores 10 and one of level 11 scores 8, less 1 for
        // each step of the way.
        return (level > TopLevel() ? 3 * TopLevel() - 2 * level : level) - place.steps - (isAlone ? 0 : 2);
    };
    // Chosen once and kept until training ends. The distances change with every step, so a new
    // choice each turn could send the party back and forth.
    if (!hunted) hunted = std::ranges::max(atlas::Find(LevelType::Combat), {}, appeal).stage;
    errands.PutFirst(Strongest());
    Approach(*hunted);
}

void Journey::Challenge(const DataMapItem& trainer) {
    // Asked only until the trainer is picked, so light wounds taken on the way do not turn the
    // party back; NeedsRest still can.
    if (opponent != &trainer && IsAnyoneHurt()) return Rest();
    opponent = &trainer;
    const SaveEntityPtr leader = LeaderAgainst(atlas::TeamOf(trainer));
    errands.PutFirst(leader);
    while (leader->ProgHP() < FitAbove && errands.Give(DataItemUseType::Cure, leader)) hands.Pause();
    Approach(trainer);
}

void Journey::Approach(const DataMapItem& stage) {
    const DataMapItem& node = *atlas::Map().GetNodeOfEvent(stage.ID);
    if (&node != &atlas::Here()) return StepTowards(node);
    // Heal works its form to the end, whereas Start leaves what follows to Settle.
    stage.Type == LevelType::CureCenter ? errands.Heal(stage) : errands.Start(stage);
}

void Journey::StepTowards(const DataMapItem& node) {
    if (&node == &atlas::Here()) return;
    // Only one node per turn, so Settle can deal with whatever waits there before the next step is
    // chosen.
    hands.Tap(fmt::format("UIFormLevel.MapNodes[{}].Button", atlas::DirectionTo(node)));
}

}  // namespace bot
