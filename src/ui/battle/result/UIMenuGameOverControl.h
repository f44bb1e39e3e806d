// The page that ends a battle. It settles the shared experience and grants the rewards at once, then unfolds, and lets
// the player leave only when every monster that gained a level has been offered what that brings.
#pragma once

#include "data/Enums.h"
#include "data/Fwd.h"
#include "frame/helpers/EntityPoolControl.h"
#include "ui/Fwd.h"

class UIExpEntity;

// A monster whose shared experience has brought it a skill or an evolution.
struct GameOverLevelTask {
    SaveEntityPtr Save;
    int OldLevel = 0, NewLevel = 0;
};

class UIMenuGameOverControl : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;
    void Init();
    // Stops the game. `info` tells the outcome.
    void GameOvers(GameStateType state, const std::string& info);
    const SaveItemList& AwardGoods() const { return Goods; }

private:
    using LevelTasks = std::vector<GameOverLevelTask>;

    static LevelTasks ApplyShareExp();
    void InitExp();
    void InitGood();
    engine::Task Reveal(bool isVictory, std::string info, LevelTasks levelTasks);
    void RunGameOverLevelTasks(const LevelTasks& tasks, size_t index, const Action& onComplete);
    void SetGameOverButton(bool state);
    void GameOverExit();

    std::vector<Ref<Node>> PageGameOvers;      // base, background, information
    std::vector<Ref<UIPartText>> PartGOvers;   // the first takes the verdict, the outcome and the rewards' heading
    std::vector<Ref<Node>> PageGameOverHides;  // what the page replaces
    Ref<UIExpEntity> Exp;
    Ref<UITipAward> Award;
    Ref<Node> TFAwardDefeated;  // hidden after a defeat
    Ref<Node> TFNoAward;
    std::vector<Ref<Node>> TFVictory, TFDefeat;  // the trimmings of each outcome
    Ref<engine::Button> ButtonGameOver;

    EntityPoolControl EPCExp;
    bool isLevelTaskRunning = false;
    SaveItemList Goods;
};
