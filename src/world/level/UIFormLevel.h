// The node screen: the player stands on one node of the map, sees its stages and its neighbours, and starts
// everything from here. Each move and each finished stage costs a game hour and rebuilds the form.
// UIFormLevel.cpp builds the screen, ...Stages.cpp starts stages, ...Arrival.cpp holds arrivals, tasks and harvests.
#pragma once

#include "frame/helpers/EntityPoolControl.h"
#include "ui/forms/UIFormFloat.h"
#include "world/level/UIFormLevelItem.h"

class DataLevel;
class DataMap;
class UIFormLevelEntityItem;
class UIPartImage;
class UIStartGameControl;
struct DataMapEvent;
struct DataMapEventItem;
struct DataMapTask;

class UIFormLevel : public UIFormFloat {
public:
    void Bind(engine::Binder& bind) override;
    // The rebuild.
    void Init() override;
    void Recycle() override;
    void OnClose() override;

    // The menu calls these three in order. InitContinue answers true when a realm run has taken over instead.
    bool InitContinue(Ref<UIStartGameControl> menu);
    void Init(Ref<UIStartGameControl> menu);
    void InitContinueGo();

    void InitStage();
    void InitEntity();
    // After a form that may have changed the party or moved the player.
    void RefreshUI();
    void RefreshAfterSecret();
    // One game hour passes.
    void MapGO();
    void InitHome();

    void OpenEntity();
    void OpenBag();
    void OpenPCBox();
    void OpenMap();
    void OpenActive();
    void OpenHelp();
    void OpenPhone();

    void OnSelectStage(LevelStageData data);
    void OnStartGame();
    static bool CanRunNode(const DataMapItem* node);
    static bool HasNodeValues(const DataMapItem* node, int minCount, bool showTip);
    void ResetStartState(bool hideButton);
    void ResetStartState() { ResetStartState(false); }
    void OrderCombat(const DataMapItem* node);
    void OnTipComabt(const DataMapItem* node, const std::string& info);
    void OnTipComabtNPC(const DataMapItem* node, const std::string& info);
    void OnTipSceret(const DataMapItem* node, const std::string& info);

    // Rolls what happens on arriving at a node. Both answer whether something was shown.
    bool MapGoEvent(const DataMapItem* now, bool allowCombat, bool allowCombatMan);
    bool MapGoEvent(const DataMapEvent* data);
    // Marks the current task done if it is.
    void MapTask();
    // False while the tree has not grown back.
    bool OrderTree(const DataLevel* level, const DataMapItem* node);
    // Takes back the first visit that the last move made to this node.
    void RollbackMapTouch(const std::string& mapID, const std::string& nodeID);
    void ClearMapTouchRollback();

    int SkinIndex = 0;  // the map's position in the level list

private:
    static const DataMap* CurrentMap();
    static LevelStageData GetStageData(int index, const DataMapItem* node) { return {index, node}; }
    static bool IsListed(const DataMap& map, const DataMapItem* stage);
    static void StartBattle(const DataMapItem* stage);

    void SetStageData(LevelStageData data);
    void AddTopButton(int index, Action call);
    void BindTopBar();
    void ClearSelection();
    void ShowTask(const DataMap& map);
    void ShowPaths(const DataMap& map);
    void ShowClock();
    void ShowScenery(const DataMap& map);

    void StartStage(const DataMapItem* node);
    void MoveTo(const DataMapItem* target);
    void TakePassage(const DataMapItem* node);
    void Harvest(const DataMapItem* node);
    void OpenMessage(const DataMapItem* node);
    void OpenStory(const DataMapItem* node);
    void OpenStore(const DataMapItem* node);
    void OpenCureCenter();
    void OpenArena(const DataMapItem* node);
    void OpenEggHouse(const DataMapItem* node);
    Action SpendHour() { return {this, &UIFormLevel::MapGO}; }
    Action CancelStart();

    bool TryGate(const DataMapItem* now, const DataMapItem* gate);
    bool TryTrainer(const DataMapItem* trainer);
    bool TryEvent(const DataMapItem* stage);
    bool TryWild(const DataMapItem* stage);
    void OnChoose(const DataMapEventItem& choice);
    bool IsTaskDone(const DataMap& map, const DataMapTask& task) const;

    Ref<engine::Text> TextStartGameButton;
    std::vector<Ref<engine::Button>> Buttons;  // the top bar
    Ref<engine::Slider> SliderTime;
    Ref<engine::Text> TextTime;
    Ref<UIPartImage> PartTime;
    Ref<engine::Text> TextTask, TextMapName;
    // 1 and 2 show this hour's scenery, and fade in over 0 and 3 when it has just changed.
    std::vector<Ref<engine::Image>> ImageBacks;
    Ref<UIFormLevelItem> MapNodeNow;
    std::vector<Ref<UIFormLevelItem>> MapNodes;  // left, up, down, right
    Ref<UIFormLevelItem> PrefStage;
    Ref<UIFormLevelEntityItem> PrefEntity, PrefEntity2;  // even and odd party positions
    Ref<engine::Button> ButtonStart;

    EntityPoolControl EPC_Stage, EPC_Entity, EPC_Entity2;
    std::vector<Ref<UIFormLevelItem>> List;
    std::vector<Ref<UIFormLevelEntityItem>> ListEntity;
    Ref<UIStartGameControl> control;
    LevelStageData dataSelect;                 // without a node while nothing is selected
    const DataMapItem* mapTaskNode = nullptr;  // the stage whose end is rebuilding the form
    bool isStarting = false;
    std::string mapTouchRollbackMap, mapTouchRollbackNode;
    bool mapTouchRollbackWasTouched = false;
};
