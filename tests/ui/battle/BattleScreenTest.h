// Drops the real game straight into a battle on the first map, with a party and foes of the test's choosing, to be
// played by taps from there.
#pragma once

#include "battle/fighter/EnemySystem.h"
#include "battle/fighter/EntityBase.h"
#include "data/DataSystem.h"
#include "frame/GameSystem.h"
#include "frame/SceneSystem.h"
#include "support/GameFixture.h"
#include "ui/battle/UIStateControl.h"

class BattleScreenTest : public GameFixture {
protected:
    static constexpr const char* Leave = "UIMenuGameOverControl.ButtonGameOver";

    struct Foe {
        std::string species;
        int level;
    };

    explicit BattleScreenTest(int width = 1920, int height = 1080) : GameFixture(width, height) {
        Record().IsInit = true;
        Record().InitSelect = 0;
    }

    // Returns when the player's first monster has landed. Any `foes` replace the stage's own wild ones.
    void StartBattle(LevelType type, const std::vector<Foe>& foes = {}) {
        const auto& stages = DataSystem::GetLevel()->Map()->ItemEvents;
        const auto stage = std::ranges::find(stages, type, &DataMapItem::Type);
        if (stage != stages.end()) GlobalCache::LevelNodeCombat() = stage->ID;
        GlobalCache::LevelType() = type;
        SceneSystem::LoadScene(SceneSystem::BattleScene, SceneType::Combat);
        if (!game.WaitFor(PlayerSystem::IsLocal, 20)) throw playtest::Failure("no monster was sent out");
        // A rare wild monster would have paused it.
        if (GameSystem::GameSpeed() == 0) game.Tap("UIStateControl.ButtonGameSpeed");
        if (foes.empty()) return;

        for (const Ref<EntityBase>& wild : Foes()) wild->OrderExit();
        Vec2 place{3, -3};
        for (const Foe& foe : foes) {
            const SaveEntityPtr save = SaveEntity::New(foe.species, foe.level);
            save->SetIndData(DataEntityType::Master, 0);
            EnemySystem::CreateEnemy(save, place += Vec2{1.5f, 1});
        }
    }

    static SaveEntityPtr Party(int index) { return Record().Entitys().at(index); }
    static SaveEntityPtr Fielded() { return UIStateControl::Entity() ? UIStateControl::Entity()->Save : nullptr; }
    static EnemySystem::Entities Foes() { return EnemySystem::GetEntitys(EntityTeamType::TeamA); }

    // Nobody earns experience for it.
    static void Kill(const Ref<EntityBase>& entity) {
        entity->OrderHurt(999999, DataAttackType::Real, "", DataSkillAddType::None);
    }

    void ClaimAdvertisement() {
        game.Until("AdInterlude.ButtonClaim");
        game.Tap("AdInterlude.ButtonClaim");
        game.Wait(0.1f);
    }

    // The advertisement that fells every foe.
    void OrderClearField() {
        game.Tap("UIStateControl.ButtonADSkill");
        TapText("确定");
    }
};
