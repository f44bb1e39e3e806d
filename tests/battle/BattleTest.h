// A fixture for the battle: the real scene and templates, with the few records of fixtures/*.json in place of the
// game's own, so that balancing never breaks a test. It stands in for the screens and notes what they are asked.
#pragma once

#include <gtest/gtest.h>

#include "battle/BattleScreens.h"
#include "battle/ai/EntityComponentAI.h"
#include "battle/combat/CombatSystem.h"
#include "battle/fighter/EnemySystem.h"
#include "battle/fighter/EntityBase.h"
#include "battle/scene/PlayerControl.h"
#include "battlesim/ScreenlessBattle.h"
#include "data/DataSystem.h"
#include "data/GlobalCache.h"
#include "data/player/PlayerSystem.h"

using Texts = std::vector<std::string>;

class BattleTest : public testing::Test, private BattleScreens {
protected:
    BattleTest();
    // Fails the test if an error was logged.
    ~BattleTest() override;

    // A monster without luck, talents or effort. 木桩 is of no element and knows no skills of its own.
    static SaveEntityPtr Plain(Texts skills = {}, const std::string& species = "木桩", int level = 20);
    static const DataSkill& Skill(const std::string& id) { return *DataSystem::GetSkill(id); }
    static AICombatPlayer& Side() { return *PlayerSystem::LocalAI(); }
    // Throws away the battle so far and begins another, for tests that go through a table.
    void Restart(std::uint64_t seed = 1);

    // Starts a wild battle without foes and answers the party's first monster, once it stands at the origin.
    EntityBase& Field(const SaveEntityList& party = {Plain()});
    // Runs until the player has a monster on the field.
    EntityBase& AwaitSendOut();
    // Adds a wild monster that never acts.
    static EntityBase& Dummy(Vec2 point, const SaveEntityPtr& save = Plain());
    // Locks it for all its decisions to come, so that it stays where it is put.
    static EntityBase& Pin(EntityBase& entity);

    void Run(float seconds) { battle->Run(seconds); }
    bool RunUntil(const std::function<bool()>& isDone, float limit = 20) { return battle->RunUntil(isDone, limit); }
    static int Lost(const SaveEntityPtr& save) { return save->HP() - save->HPNow; }
    static int Lost(const EntityBase& entity) { return Lost(entity.Save); }
    static void Kill(EntityBase& entity) { entity.OrderHurt(99999, DataAttackType::Real, "", DataSkillAddType::None); }
    // Whether any bubble, tip, number or floating text so far was exactly this.
    bool Shown(const std::string& text) const { return std::ranges::count(shown, text) > 0; }

    std::optional<ScreenlessBattle> battle;
    Texts shown;  // a number reads as its label and its signed value: "克制-12"
    bool isPaused = false;

private:
    void SetGameSpeed(int speed) override { isPaused = speed == 0; }
    void GetTipMin(const std::string& info) override { shown.push_back(info); }
    void GetCombatTip(Ref<EntityBase>, const std::string& info, float) override { shown.push_back(info); }
    void ShowHP(Vec2, int value, DataAttackType, const std::string& info) override;
    void ShowDialogue(Vec2, const std::string& info, int) override { shown.push_back(info); }
    Ref<Node> GetFloatingText(Vec2, const std::string& text) override;
    void PushFloatingText(Ref<Node> text) override { text->Destroy(); }
};
