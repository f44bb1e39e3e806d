// The root of every scene. It runs the scene's share of the start-up, which in a scene with a player sets up the
// battle, and holds what the battle reads of the scene: the field and where each side stands.
#pragma once

#include "battle/BattleTypes.h"
#include "frame/SceneDirector.h"
#include "frame/helpers/EntityPoolControl.h"

class SceneCombatControl;
class SceneEnemyRefreshControl;
class SceneRendererControl;
class SceneUIControl;

class SceneControl : public SceneDirector {
public:
    inline static Ref<SceneControl> instance;

    // Shows the banner, which then fades over `time` seconds.
    static void OrderTip(const std::string& info, float time);
    // There is no opposing trainer, or none with a monster left.
    static bool IsOverNPC();
    // The opposing trainer's team; empty without one.
    static SaveEntityList EntitysNPC();
    // Where that side's trainer stands, and where its monsters are sent out.
    static Vec2 StandPoint(EntityTeamType team);
    static Vec2 CombatPoint(EntityTeamType team);

    void Bind(engine::Binder& bind) override;
    void OnCreated() override { instance = this; }
    void Init() override;
    void Inited() override;
    void SaveGame(bool isSave) override;

    bool Scene_CreatePlayer = true;
    Rect RectMap;
    std::vector<Ref<Node>> PlayerTFs, PlayerCombatTFs;  // by EntityTeamType
    Ref<SceneCombatControl> CC;

private:
    void StartBattle();
    void VSUpdate();
    void DayEnd();
    static void LoadSave();
    void InitGrid();

    Ref<Node> PrefGrid;
    EntityPoolControl EPCGrid;
    Ref<SceneEnemyRefreshControl> ER;
    Ref<SceneRendererControl> RC;
    Ref<SceneUIControl> UC;
};
