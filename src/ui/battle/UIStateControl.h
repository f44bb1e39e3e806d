// The battle interface. It owns the menus, the speed control and the advertisement buttons, and it decides when the
// battle is over, putting that off while a level-up is being shown or the game is stopped.
// UIStateControl.cpp has the menus, the speed and the ending; UIStateControlAds.cpp the advertisements.
#pragma once

#include <array>

#include "battle/BattleTypes.h"
#include "ui/Fwd.h"
#include "ui/battle/MenuOptionType.h"

class UIMenuCombatControl;
class UIMenuEntityControl;
class UIMenuGameOverControl;
class UIMenuItemControl;
class UIMenuOptionControl;
class UIMenuOrderControl;
class UIMenuSkillControl;

class UIStateControl : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;
    void Init();
    void VSUpdate();
    void Refresh();
    // Everything here goes with the scene.
    void Recycle() {}

    // The player's monster on the field, if there is one.
    static Ref<EntityBase> Entity();
    Ref<UIMenuCombatControl> MCC() const { return CC; }

    // Steps to the next speed, and from the fastest to a pause.
    void SetGameSpeed() { SetGameSpeed(valGameSpeed + 1); }
    // By index; 0 pauses.
    void SetGameSpeed(int speed);

    // Refills the menus for the monster that has landed.
    void InitPlayer();
    void OnSeletMenu(MenuOptionType type);
    // Swaps to this partner.
    void OrderEntity(const SaveEntityPtr& entity);
    // Unlocks the tabs and goes back to the skills.
    void OrderReturnMain();

    void OnShowNPC();
    void OrderAddEntity(const SaveEntityPtr& save, EntityTeamType type);
    void OrderRemoveEntity(const SaveEntityPtr& save, EntityTeamType type);

    // Ends the battle if it is decided. `isOver` gives it up, and is remembered until it can take effect.
    void RefreshGameState(bool isOver = false);
    // No battle ends between these two.
    void BeginEntityLevelFlow() { isEntityLevelFlowRunning = true; }
    void EndEntityLevelFlow() { isEntityLevelFlowRunning = false; }
    bool IsEntityLevelFlowRunning() const { return isEntityLevelFlowRunning; }

private:
    static constexpr float GameStateRefreshInterval = 0.5f;  // frame seconds
    // The player's setting to a speed index; that index to game steps a tick, and to the fill of the speed button.
    static constexpr std::array SetSpeed{1, 2, 3, 4};
    static constexpr std::array Speed{0.0f, 1.0f, 2.0f, 3.0f, 4.0f};
    static constexpr std::array SpeedFill{0.0f, 0.0f, 0.25f, 0.75f, 1.0f};

    void RecycleSpeed();
    void InitGameSpeed();
    void OnReSelect();
    // The computer plays the player's side: of the menus only the way out is left.
    void InitAuto();
    void ShowPage(MenuOptionType type);
    void OnExitGame() { RefreshGameState(true); }

    bool CanRefreshGameStateNow() const;
    // False only if the check cannot run now.
    bool TryRefreshGameStateNow(bool isOver);
    void QueueRefreshGameState(bool isOver);
    engine::Task RefreshGameStateLater();

    void InitAD();
    // Tells the player if there is none.
    static bool RequireEntity();
    void OnADSkill();
    void _OnADSkill();
    void OrderADSkill();
    void OnADCatch();
    void OrderADCatch();
    void OnADAward();
    void OrderADAward();

    std::vector<Ref<Node>> Pages;  // by MenuOptionType
    Ref<engine::Button> ButtonGameSpeed, ButtonGameSpeed2;
    Ref<engine::Image> ImageGameSpeed, ImageGameSpeedBack;
    Ref<engine::Text> TextGameSpeed;
    std::vector<Color> SpeedColors;  // normal, and after stepping past the fastest
    Ref<Node> TFPaused;
    Ref<Node> TFMenu;       // the tabs and their sheet, shown from the first landing
    Ref<Node> TFOperation;  // the order panel on the sheet
    Ref<engine::Button> ButtonADSkill, ButtonADCatch, ButtonADAward;
    Ref<UIMenuSkillControl> SC;
    Ref<UIMenuEntityControl> EC;
    Ref<UIMenuOptionControl> OC;
    Ref<UIMenuItemControl> IC;
    Ref<UIMenuOrderControl> OrderC;
    Ref<UIMenuCombatControl> CC;
    Ref<UIMenuGameOverControl> GC;

    int valGameSpeed = 0;
    float timer = 0;
    bool isGameOvering = false;
    bool isEntityLevelFlowRunning = false;
    bool pendingRefreshGameState = false;
    bool pendingRefreshGameStateIsOver = false;
    bool refreshGameStateTask = false;  // RefreshGameStateLater is running
};
