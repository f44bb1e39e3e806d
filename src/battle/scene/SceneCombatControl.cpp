/*
 * Builds the opposing side once, in Inited, and branches there on the level type. Wild and realm
 * groups are created one by one through EnemySystem and leave AI empty; a trainer's or arena team
 * goes through InitOpponent, which creates AI. From then on AI tells the two cases apart: the
 * frame update, IsOverNPC, Entity and the visibility of the opponent's figure depend on it.
 */
#include "battle/scene/SceneCombatControl.h"

#include "battle/BattleScreens.h"
#include "battle/combat/WayFindSystem.h"
#include "battle/fighter/EnemySystem.h"
#include "battle/fighter/EntityBase.h"
#include "battle/scene/PlayerControl.h"
#include "battle/scene/SceneControl.h"
#include "battle/scene/TrainerFigure.h"
#include "data/DataSystem.h"
#include "data/GlobalCache.h"
#include "data/config/GlobalSystem.h"
#include "data/player/PlayerSystem.h"
#include "frame/helpers/LC.h"

namespace {

constexpr float BannerSeconds = 3;
constexpr int BigGroupMultiple = 3;
constexpr int LowestTalent = 1;
// The part of the field, around the opponent's send-out point, in which wild monsters appear.
constexpr Vec2 WildAreaShare{0.3f, 0.8f};
constexpr int WildSearchRings = 3;

// The cap applies after the multiple: 4 monsters tripled make 12, but with a maximum of 10 only 10
// are asked for.
int GroupSize(const DataMapEnemy& group, int multiple) {
    return std::min(multiple * group.NumberNow(), GlobalSystem::Data().Combat_Enemy_Max);
}

// Gives null when no monster can be made for the id, and the caller then leaves it out. InitData
// comes last, after the level, strives and SP have been set.
SaveEntityPtr NewTrainerEntity(const DataMap& map, const DataMapNPC& npc, const std::string& id, float level) {
    const SaveEntityPtr save = npc.IsCustom ? map.GetEntity(id) : SaveEntity::New(id, SaveEntity::FirstLevel)->Copy();
    if (!save) return nullptr;
    save->InitLevel(level, LowestTalent, false);
    save->SetIndData(DataEntityType::Master, 1);
    save->SetStrives(npc.ValueStrive);
    save->SP = npc.ValuePP;
    save->InitData();
    return save;
}

// PlayerTFs is indexed by team, so the scene must have bound an entry for TeamB; at throws
// otherwise.
Ref<Node> Opponent() {
    return SceneControl::instance->PlayerTFs.at(ToInt(EntityTeamType::TeamB));
}

}  // namespace

void SceneCombatControl::Inited() {
    Level = DataSystem::GetLevel();
    switch (GlobalCache::LevelType()) {
        case LevelType::Combat: InitCombat(); break;
        case LevelType::CombatMan: InitCombatNPC(); break;
        case LevelType::Pvp: InitCombatPvp(); break;
        case LevelType::Secret: InitCombatSceret(); break;
        default: break;
    }
    // Decided after the switch, because only InitOpponent fills AI. A wild or realm battle hides
    // the trainer's node and skips OnShowNPC.
    Opponent()->SetActive(static_cast<bool>(AI));
    if (AI) BattleScreens::Get().OnShowNPC();
}

// The player's own side is played automatically only when there is an opposing AI, since the early
// return comes before the Pvp_IsAuto check.
void SceneCombatControl::VSUpdate() {
    if (!AI) return;
    AI->VSUpdate();
    if (GlobalCache::Pvp_IsAuto) PlayerSystem::LocalAI()->VSUpdate();
}

// Having no opposing trainer counts as being over, so a wild battle has nothing to wait for on
// this account.
bool SceneCombatControl::IsOverNPC() const {
    return !AI || AI->IsOver();
}

SaveEntityList SceneCombatControl::Entity() const {
    return AI ? AI->Entitys : SaveEntityList{};
}

// One roll decides between both special groups, so the odds overlap. With 0.1 for the higher level
// and 0.3 for the big group, a roll of 0.05 gives the first, 0.2 the second and 0.3 an ordinary
// group; the big group's real share is 0.2. It gets nothing if its odds are not above the first.
void SceneCombatControl::InitCombat() {
    const GlobalConfigData& config = GlobalSystem::Data();
    const float roll = Mathc::Random();
    if (roll < config.Combat_Odds_Multiple_Level) {
        SceneControl::OrderTip(GlobalSystem::String()._Text_Combat_Multiple2, BannerSeconds);
        return InitCombat(1, config.Combat_Enemy_Multiple_Level, config.Combat_Enemy_Boos_Talent_Start);
    }
    if (roll < config.Combat_Odds_Multiple) {
        SceneControl::OrderTip(GlobalSystem::String()._Text_Combat_Multiple1, BannerSeconds);
        return InitCombat(BigGroupMultiple, 1, LowestTalent);
    }
    InitCombat(1, 1, LowestTalent);
}

void SceneCombatControl::InitCombat(int multiple, float multipleLevel, int talentStart) {
    const DataMap& map = *Level->Map();
    const DataMapEnemy& group = *map.NowEnemy();
    bool hasStar = false, hasBoss = false;
    for (int left = GroupSize(group, multiple); left > 0; --left) {
        const SaveEntityPtr save = map.EntityDataRandom();
        // A failed draw still uses up its turn, so the group may turn out smaller than GroupSize.
        if (!save) continue;
        // Rounds up: level 7 with a multiple of 1.5 gives 10.5 and so level 11.
        save->InitLevel(std::ceil(static_cast<float>(group.levelNow()) * multipleLevel), talentStart, false);
        hasStar |= save->IsStar();
        hasBoss |= save->IsBoss();
        EnemySystem::CreateEnemy(save, GetRandom());
    }
    OrderWildEntityEncounter(hasStar, hasBoss);
}

// Runs after the group's own banner and replaces it, as OrderTip ends the one still showing. When
// the group holds both kinds, the star is the one announced.
void SceneCombatControl::OrderWildEntityEncounter(bool hasStar, bool hasBoss) {
    if (!hasStar && !hasBoss) return;
    const GlobalConfigString& text = GlobalSystem::String();
    SceneControl::OrderTip(hasStar ? text._Text_Combat_Entity_Star : text._Text_Combat_Entity_Boss, BannerSeconds);
    BattleScreens::Get().SetGameSpeed(0);
}

// The reach is half the area's size to each side. On a field of 20 by 10 it is 3 by 4, so the area
// is 6 by 8 around the send-out point, and the intersection cuts off what would lie outside the
// field.
Vec2 SceneCombatControl::GetRandom() {
    const Rect field = WayFindSystem::CombatRect();
    const Vec2 center = SceneControl::CombatPoint(EntityTeamType::TeamB);
    const Vec2 reach = field.Size() * WildAreaShare / 2.0f;
    Rect area;
    Mathc::GetRectIntersection(Rect::FromCorners(center - reach, center + reach), field, area);
    return WayFindSystem::GetMove(Mathc::Random(area), WildSearchRings, true);
}

// Must run before anything that uses AI, such as the item set-up in the callers. It takes the team
// by value, so the list is this battle's own.
void SceneCombatControl::InitOpponent(SaveEntityList team) {
    AI = GetNode().Add<AICombatPlayer>();
    AI->InitNPC(EntityTeamType::TeamB);
    AI->Init(std::move(team), {});
}

void SceneCombatControl::InitCombatNPC() {
    const DataMap& map = *Level->Map();
    const DataMapNPC& npc = *map.NowNpc();
    const std::vector<std::string> ids = npc.Entitys();
    const std::vector<int> levels = npc.Levels();
    // A mismatch is only logged. The loop below stops at the shorter list, so monsters without a
    // level are dropped; 4 ids with 3 levels give a team of 3 at most.
    if (levels.size() < ids.size()) LC::Error("Trainer " + npc.ID + " has more monsters than levels");

    // The difficulty scales the monsters' levels only: a factor of 1.2 makes a listed level 10
    // into 12.
    const float difficulty = GlobalSystem::Data().Dict_NPC_Level[GlobalCache::LevelNPC];
    SaveEntityList team;
    for (size_t i = 0; i < std::min(ids.size(), levels.size()); ++i) {
        if (auto save = NewTrainerEntity(map, npc, ids[i], difficulty * static_cast<float>(levels[i]))) {
            team.push_back(std::move(save));
        }
    }
    InitOpponent(std::move(team));
    Opponent()->Get<TrainerFigure>()->Wear(map.Now()->Icon);
    // The items go by the last listed level, without the difficulty factor. An empty list has no
    // last element, hence the check.
    if (!levels.empty()) AI->InitNPCItem(static_cast<float>(levels.back()));
}

void SceneCombatControl::InitCombatPvp() {
    // Marks the entries of the cached team themselves, before the list is passed on.
    for (const SaveEntityPtr& save : GlobalCache::Pvp_TeamB) save->SetIndData(DataEntityType::Master, 1);
    InitOpponent(GlobalCache::Pvp_TeamB);
    AI->InitPvpItem();
}

// Unlike a map's group, this one has no roll for multiples and no announcement; the realm's run
// turns the group's level into the final one.
void SceneCombatControl::InitCombatSceret() {
    const GlobalCacheSceretData& run = GlobalCache::DataSceret;
    const DataMapEnemy& group = *run.Data->NowEnemy();
    for (int left = GroupSize(group, 1); left > 0; --left) {
        const SaveEntityPtr save = run.Data->EntityDataRandom();
        if (!save) continue;
        save->InitLevel(static_cast<float>(run.GetLevel(group.levelNow())), LowestTalent, false);
        EnemySystem::CreateEnemy(save, GetRandom());
    }
}
