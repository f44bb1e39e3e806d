/*
 * Draws the map screen from the state in GlobalCache and opens the forms of the top bar. Init is
 * the full rebuild: it drops the selection, resets the pools, then lays out the node and the
 * party. MapGO lets an hour pass and goes through Init, while the forms that can change the party
 * come back through RefreshUI, which rebuilds the node only after a flight. Tasks are settled
 * inside the rebuild, so what has just been finished must be kept until then.
 */
#include "world/level/UIFormLevel.h"

#include "data/DataSystem.h"
#include "data/GlobalCache.h"
#include "data/Mathg.h"
#include "data/config/GlobalSystem.h"
#include "data/monster/SaveEntity.h"
#include "data/player/PlayerSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "frame/helpers/Mathu.h"
#include "monsters/box/UIFormPCBox.h"
#include "monsters/party/UIFormEntityBag.h"
#include "ui/UISystem.h"
#include "ui/parts/UIPartImage.h"
#include "world/bag/UIFormBag.h"
#include "world/events/UIFormActive.h"
#include "world/level/UIFormLevelEntityItem.h"
#include "world/map/UIFormMap.h"
#include "world/menu/UIFormEntitySelect.h"
#include "world/menu/UIFormHelp.h"
#include "world/menu/UIStartGameControl.h"
#include "world/phone/UIFormPhone.h"
#include "world/realm/UIFormSecret.h"

namespace {

constexpr float SceneryFadeSeconds = 1;

// Also true for an empty party, as all_of is on an empty range.
bool IsPartyDown() {
    return std::ranges::all_of(GlobalCache::Data().Entitys(), &SaveEntity::IsDie);
}

// Fits forms whose Init takes no arguments and whose closing has to be answered here. OpenMap
// passes an argument to Init, so it does without this helper.
template <class Form>
void Open(Action onClosed) {
    const auto form = UISystem::OpenForm<Form>();
    form->Init();
    form->InitReCall(std::move(onClosed));
}

// Answers null for a time past the end of the list, so a map may have fewer pictures than there
// are times.
const Sprite* SceneryAt(const DataMap& map, GameTimeType time) {
    return ToInt(time) < std::ssize(map.SpriteTimes) ? map.SpriteTimes[ToInt(time)] : nullptr;
}

}  // namespace

void UIFormLevel::Bind(engine::Binder& bind) {
    UIFormFloat::Bind(bind);
    bind("TextStartGameButton", TextStartGameButton);
    bind.Optional("Buttons", Buttons);
    bind.Optional("SliderTime", SliderTime);
    bind.Optional("TextTime", TextTime);
    bind.Optional("PartTime", PartTime);
    bind.Optional("TextTask", TextTask);
    bind.Optional("TextMapName", TextMapName);
    bind.Optional("ImageBacks", ImageBacks);
    bind.Optional("MapNodeNow", MapNodeNow);
    bind.Optional("MapNodes", MapNodes);
    bind("PrefStage", PrefStage);
    bind("PrefEntity", PrefEntity);
    bind("PrefEntity2", PrefEntity2);
    bind.Optional("ButtonStart", ButtonStart);
}

const DataMap* UIFormLevel::CurrentMap() {
    return DataSystem::GetLevel(GlobalCache::Section())->Map();
}

bool UIFormLevel::InitContinue(Ref<UIStartGameControl> menu) {
    // Kept even when a realm takes over, because the Init that follows the realm plays the map's
    // music through it.
    control = menu;
    const bool isBackFromRealm =
        GlobalCache::StateType != GameStateType::None && GlobalCache::LevelType() == LevelType::Secret;
    // On the path below, the node screen is not built yet. That waits until the realm form closes
    // and RefreshAfterSecret runs Init.
    if (!isBackFromRealm || !GlobalCache::DataSceret.IsStart) return false;
    const auto realm = UISystem::OpenForm<UIFormSecret>();
    realm->Init();
    realm->InitReCall({this, &UIFormLevel::RefreshAfterSecret});
    realm->InitContinue();
    return true;
}

void UIFormLevel::Init(Ref<UIStartGameControl> menu) {
    control = menu;
    Init();
}

void UIFormLevel::Init() {
    ClearSelection();
    EPC_Stage.Reset(PrefStage);
    EPC_Entity.Reset(PrefEntity);
    EPC_Entity2.Reset(PrefEntity2);
    InitStage();
    InitEntity();

    if (ButtonStart) Mathu::AddButton(ButtonStart, {this, &UIFormLevel::OnStartGame});
    BindTopBar();
    // While InitSelect is negative, every rebuild brings the selection form up again. Its closing
    // redraws just the party, as the choice does not touch the node.
    if (GlobalCache::Data().InitSelect < 0) Open<UIFormEntitySelect>({this, &UIFormLevel::InitEntity});
}

void UIFormLevel::Recycle() {
    // The lists are emptied along with the pools, since the items they refer to go back for reuse.
    List.clear();
    ListEntity.clear();
    for (EntityPoolControl* pool : {&EPC_Stage, &EPC_Entity, &EPC_Entity2}) pool->Recycle();
}

void UIFormLevel::OnClose() {
    if (control) control->PlayMenuMusic();
    UISystem::PushUIForm(this);
}

void UIFormLevel::ClearSelection() {
    dataSelect = {};
    ResetStartState(true);
}

void UIFormLevel::InitStage() {
    EPC_Stage.Recycle();
    List.clear();
    GlobalCache::NewLevel();
    // InitHome leads through MapGO and Init to another InitStage, so this call has to stop here or
    // it would list the stages a second time. That inner pass must find one of the two conditions
    // changed, or the calls would never end.
    if (GlobalCache::StateType == GameStateType::Defeated && IsPartyDown()) return InitHome();

    const DataMap* map = CurrentMap();
    if (!map || !map->Now()) {
        UISystem::GetTip("地图节点配置为空，请联系开发者反馈解决问题");
        return;
    }
    SkinIndex = GlobalCache::LevelIndex();
    // Comes before anything is drawn, so that a task finished just now is already marked when
    // ShowTask and IsListed ask for the current one.
    MapTask();
    ShowTask(*map);
    ShowPaths(*map);
    for (const DataMapItem* stage : map->NowNodeEvents()) {
        // The index counts listed stages and not all of the node's: if the second of three is left
        // out, the third gets index 1.
        if (IsListed(*map, stage)) SetStageData(GetStageData(static_cast<int>(List.size()), stage));
    }
    ShowClock();
    ShowScenery(*map);
    if (control) control->PlayMapMusic(map->ID);
}

void UIFormLevel::ShowTask(const DataMap& map) {
    if (!TextTask) return;
    const DataMapTask* task = map.NowTask();
    TextTask->SetText(task ? task->Info + map.GetTaskTip(task, false) : GlobalSystem::String()._Text_UI_Map_Task);
}

void UIFormLevel::ShowPaths(const DataMap& map) {
    if (TextMapName) TextMapName->SetText(map.Name);
    if (MapNodeNow) {
        MapNodeNow->Init(this, GetStageData(0, map.Now()));
        MapNodeNow->InitClose();
    }
    const DataMap::Neighbours neighbours = map.NowNodes();
    // A missing neighbour hides its own slot and the others stay where they are, because a slot's
    // position stands for a direction.
    for (int i = 0; i < std::ssize(MapNodes); ++i) {
        const DataMapItem* neighbour = i < std::ssize(neighbours) ? neighbours[i] : nullptr;
        Mathu::SetActive(MapNodes[i], neighbour != nullptr);
        if (neighbour) MapNodes[i]->Init(this, GetStageData(i, neighbour));
    }
}

bool UIFormLevel::IsListed(const DataMap& map, const DataMapItem* stage) {
    // Events are left out of the list because arriving at the node is what sets them off, in
    // MapGoEvent.
    if (stage->Type == LevelType::Event) return false;
    // A gate disappears once the task it waits for is done, and one without a value is not shown
    // at all.
    if (stage->IsIF() && (!HasNodeValues(stage, 1, false) || PlayerSystem::GetUnLockTask(map.ID, stage->ValueIF()))) {
        return false;
    }
    // A stage tied to a task shows up only while the current task names it, so with no task left
    // it stays hidden.
    const DataMapTask* task = map.NowTask();
    return !stage->IsTaskShow || (task && task->Value == stage->ID);
}

void UIFormLevel::SetStageData(LevelStageData data) {
    List.push_back(EPC_Stage.Get<UIFormLevelItem>());
    List.back()->Init(this, data);
}

void UIFormLevel::ShowClock() {
    const int hour = GlobalCache::Time();
    if (TextTime) TextTime->SetText(Mathg::GetGameTimeInfo(GlobalCache::Day(), hour));
    if (PartTime) PartTime->Init(ToInt(GlobalCache::LevelTimeType()));
    // The slider takes the hour as a fraction of the day: hour 6 of 24 would give 0.25.
    if (SliderTime) SliderTime->SetValue(static_cast<float>(hour) / GlobalSystem::Data().Combat_Day_Time);
}

void UIFormLevel::ShowScenery(const DataMap& map) {
    const GameTimeType now = GlobalCache::LevelTimeType(), before = GlobalCache::LevelTimeTypeOld();
    const Sprite* picture = SceneryAt(map, now);
    // Without a picture for this hour, the images keep what they had.
    if (ImageBacks.size() < 3 || !picture) return;

    // Set anew each time, since a form that has just opened has no older picture to fade from.
    ImageBacks[0]->SetSprite(SceneryAt(map, before));
    if (ImageBacks.size() > 3) ImageBacks[3]->SetSprite(SceneryAt(map, before));
    for (const auto& image : {ImageBacks[1], ImageBacks[2]}) {
        image->SetSprite(picture);
        // Within the same time of day the picture is set without a fade. Clearing the tint here
        // would make the scenery blink at each rebuild.
        if (now == before) continue;
        // A fade still running from the last change would otherwise go on writing the same tint as
        // the new one.
        engine::Tween::KillAll(image);
        image->SetTint(Color::Clear());
        engine::tween::Tint(image, Color::White(), SceneryFadeSeconds);
    }
}

void UIFormLevel::InitEntity() {
    ListEntity = UIFormLevelEntityItem::LineUp(EPC_Entity, EPC_Entity2);
}

void UIFormLevel::RefreshUI() {
    InitEntity();
    // Without a flight, the node and what is selected on it stay as they were.
    if (!GlobalCache::IsFly) return;
    // What was selected belongs to the place that the player has left.
    ClearSelection();
    InitStage();
}

void UIFormLevel::RefreshAfterSecret() {
    Init();
}

void UIFormLevel::MapGO() {
    // Init clears the selection before MapTask runs, so the finished stage is put aside here for
    // IsTaskDone. A node that IsGo holds for is left out, so that moving does not count as having
    // touched a stage.
    mapTaskNode = dataSelect.Node && !dataSelect.Node->IsGo() ? dataSelect.Node : nullptr;
    // The hour must pass before Init, which draws the clock, the scenery and the stages for the
    // new time.
    GlobalCache::DayTimeEnd();
    Init();
    // Dropped after the rebuild, or a later one could credit the same stage to another task.
    mapTaskNode = nullptr;
}

void UIFormLevel::InitHome() {
    GlobalCache::InitHome();
    MapGO();
}

void UIFormLevel::RollbackMapTouch(const std::string& mapID, const std::string& nodeID) {
    // Acts only on the node that was recorded, and only if the move was its first visit. Otherwise
    // a visit from earlier on would be wiped as well.
    if (mapTouchRollbackWasTouched || mapID != mapTouchRollbackMap || nodeID != mapTouchRollbackNode) return;
    PlayerSystem::RemoveMapNodeTouched(mapID, nodeID);
    ClearMapTouchRollback();
}

void UIFormLevel::ClearMapTouchRollback() {
    mapTouchRollbackMap.clear();
    mapTouchRollbackNode.clear();
    mapTouchRollbackWasTouched = false;
}

void UIFormLevel::BindTopBar() {
    AddTopButton(0, {this, &UIFormLevel::OpenEntity});
    AddTopButton(1, {this, &UIFormLevel::OpenBag});
    AddTopButton(2, {this, &UIFormLevel::OpenPCBox});
    AddTopButton(3, {this, &UIFormLevel::OpenMap});
    AddTopButton(4, {this, &UIFormLevel::OpenActive});
    AddTopButton(5, {this, &UIFormLevel::OpenHelp});
    // The phone sits on the last button, index 6 in a bar of seven. The bar needs more than six
    // buttons for the phone to have one to itself; with none, the index is -1 and AddTopButton
    // ignores it.
    AddTopButton(static_cast<int>(Buttons.size()) - 1, {this, &UIFormLevel::OpenPhone});
}

void UIFormLevel::AddTopButton(int index, Action call) {
    // The bar is optional and may be short or have gaps, so a button that is not there is passed
    // over.
    if (index >= 0 && index < std::ssize(Buttons) && Buttons[index]) Mathu::AddButton(Buttons[index], std::move(call));
}

void UIFormLevel::OpenEntity() {
    Open<UIFormEntityBag>({this, &UIFormLevel::RefreshUI});
}

void UIFormLevel::OpenPCBox() {
    Open<UIFormPCBox>({this, &UIFormLevel::RefreshUI});
}

void UIFormLevel::OpenMap() {
    UISystem::OpenForm<UIFormMap>()->Init(control);
}

void UIFormLevel::OpenHelp() {
    UISystem::OpenForm<UIFormHelp>()->Init();
}

void UIFormLevel::OpenBag() {
    Open<UIFormBag>({this, &UIFormLevel::RefreshUI});
}

void UIFormLevel::OpenActive() {
    Open<UIFormActive>({this, &UIFormLevel::RefreshUI});
}

void UIFormLevel::OpenPhone() {
    UISystem::OpenForm<UIFormPhone>()->Init();
}
