/*
 * Takes a map node from selection to the form, tip, move or battle that it stands for.
 * OnSelectStage stores the node in dataSelect, OnStartGame checks its values and StartStage picks
 * the handler by type. From there isStarting blocks further selections and starts until
 * ResetStartState clears it, so a handler that opens nothing has to call that itself, and tips
 * receive it as a callback through CancelStart. Handlers leave their choice in GlobalCache before
 * they change the scene or the position.
 */
#include "data/DataSystem.h"
#include "data/GlobalCache.h"
#include "data/config/GlobalSystem.h"
#include "data/player/PlayerSystem.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "frame/SceneSystem.h"
#include "frame/audio/AudioSystem.h"
#include "frame/helpers/LC.h"
#include "frame/helpers/Mathu.h"
#include "monsters/cure/UIFormCure.h"
#include "monsters/eggs/UIFormEntityEgg.h"
#include "ui/UISystem.h"
#include "ui/tips/UITipDialogueCombat.h"
#include "ui/tips/UITipNPC.h"
#include "world/arena/UIFormPvp.h"
#include "world/level/UIFormLevel.h"
#include "world/realm/UITipSceret.h"
#include "world/store/UIFormStore.h"

namespace {

// How many leading Values of a node must be filled before it may start. Types that fall to the
// default need none, so a node of such a type passes the check with an empty list.
int ValuesNeeded(LevelType type) {
    switch (type) {
        case LevelType::Map:
        case LevelType::Tree: return 2;
        case LevelType::Combat:
        case LevelType::CombatMan:
        case LevelType::Store:
        case LevelType::Event:
        case LevelType::IF:
        case LevelType::Secret:
        case LevelType::Plot: return 1;
        default: return 0;
    }
}

}  // namespace

void UIFormLevel::OnSelectStage(LevelStageData data) {
    // A selection during a start is ignored, so dataSelect keeps naming the node that is being
    // started.
    if (!data.Node || isStarting) return;
    dataSelect = data;
    for (const auto& row : List) row->Cancel();
    for (const auto& direction : MapNodes) direction->Cancel();

    const DataMapItem& node = *data.Node;
    TextStartGameButton->SetText(GlobalSystem::String().Dict_LevelStage_Button.ValueOr(node.Type, node.Name));
    AudioSystem::Play(AudioUIType::Button);
    GlobalCache::LevelType() = node.Type;
    ResetStartState();
    // A GO node needs no confirmation: its button stays hidden and the start follows at once.
    // Other types wait for a press of the button.
    Mathu::SetActive(ButtonStart, !node.IsGo());
    if (node.IsGo()) OnStartGame();
}

void UIFormLevel::OnStartGame() {
    if (isStarting) return;
    const DataMapItem* node = dataSelect.Node;
    // A fresh LevelStageData holds no node, so this is the case of a start before any selection.
    // The button is hidden as there is nothing to start.
    if (!node) {
        UISystem::GetTip("请选择关卡");
        return ResetStartState(true);
    }
    if (!CanRunNode(node)) return ResetStartState();

    // Set before StartStage, because a handler may call ResetStartState before it returns. Set
    // afterwards, the flag would undo that release and leave the screen locked.
    isStarting = true;
    if (ButtonStart) ButtonStart->SetInteractable(false);
    GlobalCache::LevelType() = node->Type;
    try {
        StartStage(node);
    } catch (const std::exception&) {
        // A stage that names a missing record must not leave the screen locked.
        ResetStartState();
        // Only the lock is undone here; the caller still gets the exception.
        throw;
    }
}

bool UIFormLevel::CanRunNode(const DataMapItem* node) {
    return node && HasNodeValues(node, ValuesNeeded(node->Type), true);
}

// Checks the values from index 0 up to minCount - 1 and stops at the first empty one, so a Tree
// needs both 0 and 1. A null node fails too and is reported with an empty ID and type. The problem
// is logged in either case, while showTip decides whether the player sees it.
bool UIFormLevel::HasNodeValues(const DataMapItem* node, int minCount, bool showTip) {
    bool hasAll = node != nullptr;
    for (int i = 0; hasAll && i < minCount; ++i) hasAll = !node->GetValue(i).empty();
    if (hasAll) return true;

    const std::string problem = fmt::format("地图节点 {0} 的 {1} 配置缺少 Values，至少需要 {2} 个",
                                            node ? node->ID : "", node ? EnumName(node->Type) : "", minCount);
    LC::Error(problem);
    if (showTip) UISystem::GetTip(problem);
    return false;
}

// Releases the lock even where the template has no start button, since the flag is cleared before
// the button is looked at. With hideButton the button also disappears until a new selection shows
// it again.
void UIFormLevel::ResetStartState(bool hideButton) {
    isStarting = false;
    if (!ButtonStart) return;
    ButtonStart->SetInteractable(true);
    if (hideButton) Mathu::SetActive(ButtonStart, false);
}

Action UIFormLevel::CancelStart() {
    return {this, [this] { ResetStartState(); }};
}

void UIFormLevel::StartStage(const DataMapItem* node) {
    switch (node->Type) {
        case LevelType::Combat:
        case LevelType::CombatMan: return OrderCombat(node);
        case LevelType::Tip: return OpenMessage(node);
        case LevelType::CureCenter: return OpenCureCenter();
        case LevelType::Egg: return OpenEggHouse(node);
        case LevelType::GO: return MoveTo(node);
        case LevelType::Store: return OpenStore(node);
        case LevelType::Pvp: return OpenArena(node);
        case LevelType::Secret: return OnTipSceret(node, node->Info);
        case LevelType::Map: return TakePassage(node);
        case LevelType::Tree: return Harvest(node);
        case LevelType::Plot: return OpenStory(node);
        // A type without a case opens nothing that could release the lock later, so it is released
        // here.
        default: return ResetStartState();
    }
}

void UIFormLevel::OpenStore(const DataMapItem* node) {
    const auto store = UIFormStore::Open(CurrentMap()->GetStore(node->ValueStore()), false, true);
    // Without a store there is no form to take the recall, so the lock would otherwise stay.
    if (!store) return ResetStartState();
    store->InitReCall(SpendHour());
}

void UIFormLevel::OpenArena(const DataMapItem* node) {
    GlobalCache::LevelNodeCombat() = node->ID;
    const auto arena = UISystem::OpenForm<UIFormPvp>();
    arena->Init();
    arena->InitReCall(SpendHour());
}

void UIFormLevel::MoveTo(const DataMapItem* target) {
    // Asked before moving, since the node that the player stands on always counts as visited.
    mapTouchRollbackMap = CurrentMap()->ID;
    // These three fields remember the target and whether it was visited before, since the mark set
    // below would hide that.
    mapTouchRollbackNode = target->ID;
    mapTouchRollbackWasTouched = PlayerSystem::GetMapNodeTouched(mapTouchRollbackMap, target->ID);

    // The exchange hands back the old node while it writes the new one: going from A to B leaves B
    // in LevelNodeUI and A in LevelNodeUI2.
    GlobalCache::LevelNodeUI2() = std::exchange(GlobalCache::LevelNodeUI(), target->ID);
    PlayerSystem::SetMapNodeTouched(mapTouchRollbackMap, target->ID);
    MapGO();
    // If MapGoEvent answers false, the remembered mark is dropped at once; otherwise it outlives
    // this call.
    if (!MapGoEvent(target, true, true)) ClearMapTouchRollback();
}

void UIFormLevel::TakePassage(const DataMapItem* node) {
    // The destination is set before MapGO runs, the same order as in MoveTo.
    GlobalCache::InitHome(node->ValueMapID(), node->ValueMapNodeID(), false);
    MapGO();
}

void UIFormLevel::Harvest(const DataMapItem* node) {
    AudioSystem::Play(AudioUIType::Victory);
    // Only a harvest that OrderTree turns down releases the lock here.
    if (!OrderTree(DataSystem::GetLevel(), node)) ResetStartState();
}

void UIFormLevel::OpenMessage(const DataMapItem* node) {
    AudioSystem::Play(AudioUIType::Button);
    UISystem::GetTipDialogue(node->Info, node->Icon, node->Name, SpendHour());
}

void UIFormLevel::OpenStory(const DataMapItem* node) {
    AudioSystem::Play(AudioUIType::Button);
    UISystem::GetTipPlot(node->ValuePlot(), SpendHour());
}

void UIFormLevel::OpenCureCenter() {
    // The present level and node become the home position before the form opens, so the visit
    // counts even if the player cures nothing.
    GlobalCache::LevelHome() = GlobalCache::Level();
    GlobalCache::LevelNodeHome() = GlobalCache::LevelNode();
    const auto form = UISystem::OpenForm<UIFormCure>();
    form->Init(UIFormCureType::Cure);
    form->InitReCall(SpendHour());
}

void UIFormLevel::OpenEggHouse(const DataMapItem* node) {
    const auto form = UISystem::OpenForm<UIFormEntityEgg>();
    form->Init(node->ValueEggHouseID());
    form->InitReCall(SpendHour());
}

void UIFormLevel::OrderCombat(const DataMapItem* node) {
    if (!node) return ResetStartState();
    // Tested before IsEnemy, so a node that answers yes to both is treated as a trainer.
    if (node->IsNPC()) return OnTipComabtNPC(node, node->Info);
    if (!node->IsEnemy()) return;
    // A node without a text of its own gets the general combat text.
    OnTipComabt(node, node->Info.empty() ? GlobalSystem::String()._Text_UI_Map_Node_Combat : node->Info);
}

// LoadScene is told only the scene and its type, so the node to fight travels through GlobalCache
// and must be written first.
void UIFormLevel::StartBattle(const DataMapItem* stage) {
    GlobalCache::LevelType() = stage->Type;
    GlobalCache::LevelNodeCombat() = stage->ID;
    SceneSystem::LoadScene(SceneSystem::BattleScene, SceneType::Combat);
}

void UIFormLevel::OnTipComabt(const DataMapItem* node, const std::string& info) {
    AudioSystem::Play(AudioUIType::Button);
    // The battle starts from the tip's callback and not from here. That callback keeps the bare
    // node pointer, so the record has to outlive the tip.
    const auto tip =
        UISystem::GetTipDialogueCombat(info, node->Icon, node->Name, {this, [node] { StartBattle(node); }});
    // Leaving the tip releases the lock, so another node can be chosen.
    tip->InitExitCall(CancelStart());
}

void UIFormLevel::OnTipComabtNPC(const DataMapItem* node, const std::string& info) {
    AudioSystem::Play(AudioUIType::Button);
    const auto tip = UISystem::GetUITip<UITipNPC>(UICSLayer::LayerFloating);
    tip->Init(*node, info);
    tip->InitCall(CancelStart());
}

// A failed lookup leaves through the handler in OnStartGame, which releases the lock before it
// passes the exception on. The record itself is not used here.
void UIFormLevel::OnTipSceret(const DataMapItem* node, const std::string& info) {
    // Fails here, with nothing open yet, if the realm has no record.
    DataSystem::GetSceret(node->ValueSceretID());
    AudioSystem::Play(AudioUIType::Button);
    const auto tip = UISystem::GetUITip<UITipSceret>(UICSLayer::LayerFloating);
    tip->Init(*node, info);
    // Even a run without a battle may have healed the party, or flown the player elsewhere.
    tip->InitCall({this, [this] {
                       ResetStartState();
                       RefreshUI();
                   }});
}
