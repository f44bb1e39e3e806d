/*
 * Checks what a battle displays: skill looks, pooled effects, warnings, aim previews, moving model
 * parts and attack lines. Effect tests order effects and compare the returned objects, where the
 * same object means reuse and a null means the effect was held back. Warnings and previews are run
 * through battle time to see when they grow, fire and go away. Model parts are built from small
 * inline templates and updated by hand, so their angles and sizes can be worked out exactly.
 */
#include "battle/BattleTest.h"
#include "battle/bullets/BulletSystem.h"
#include "battle/effects/EntityAttackLine.h"
#include "battle/effects/EntityFx.h"
#include "battle/effects/SkillLook.h"
#include "battle/previews/EntityPointSkillWarning.h"
#include "battle/previews/EntitySkillPreview.h"
#include "battle/previews/SkillPreviewSystem.h"
#include "engine/render/ShapeRenderers.h"
#include "engine/resources/Templates.h"
#include "engine/scene/World.h"
#include "frame/components/Functions.h"

using engine::World;

namespace {

class Look : public BattleTest {
protected:
    // A monster whose talents give it the star colouring, on a field that is set up.
    SaveEntityPtr StarOnField() {
        const SaveEntityPtr rare = Plain();
        rare->SetTalents({"400", "401"});
        // Only sets up the field; the returned monster is not on it yet, and the tests pass it to
        // Dummy themselves.
        Field();
        return rare;
    }

    static void ExpectStarLook(const Node& model) {
        EXPECT_FALSE(model.FindChild("Plain")->IsActive());
        EXPECT_TRUE(model.FindChild("Star")->IsActive());
    }
};

TEST_F(Look, EveryElementHasItsMissileTrailSoundAndHits) {
    Field();
    // Runs over the enum up to End, so an element added before End is covered without changing the
    // test.
    for (int element = 0; element < ToInt(DataEntityClassType::End); ++element) {
        DataCacheSkill skill;
        skill.ID = "无名";
        skill.TypeClass = static_cast<DataEntityClassType>(element);
        SCOPED_TRACE(EnumName(skill.TypeClass));
        EXPECT_TRUE(SkillLook::BulletSprite(skill));
        EXPECT_TRUE(BulletSystem::GetFxBullet(SkillLook::TrailID(skill)));
        EXPECT_TRUE(engine::Resources::FindClip("Audio/Shoot/" + SkillLook::ShotSound(skill)));
        for (const auto& effect : engine::EnumEntries<DataEffectType>) {
            skill.TypeEff = effect.value;
            // Both without and with an area, as the hit effect may depend on it.
            for (const float area : {0.0f, 2.0f}) {
                skill.Aoe = area;
                const std::string hit = EnumName(skill.TypeClass) + "/" + SkillLook::HitID(skill);
                EXPECT_TRUE(BulletSystem::GetFX(CombatFxType::HitEntity, hit));
            }
        }
    }
}

TEST_F(Look, AFinishedEffectIsUsedAgainForItsOwnElementOnly) {
    Field();
    const auto fire = CombatSystem::OrderFX({0, 0}, "默认", DataEntityClassType::Fire);
    Run(2);
    // Water is asked for first, while the finished fire effect lies unused. After the fire request
    // there would be nothing left to hand out by mistake.
    EXPECT_NE(CombatSystem::OrderFX({0, 0}, "默认", DataEntityClassType::Water), fire);
    EXPECT_EQ(CombatSystem::OrderFX({0, 0}, "默认", DataEntityClassType::Fire), fire);
}

// A hail of hits on one spot starts one flash; a moment later, or a step away, or of another element, starts another.
// After the most of a kind in a moment, no more start until it has passed. Deaths, spawns and the rest always start.
TEST_F(Look, AHitOrAilmentEffectThatWouldCrowdTheFieldIsNotStarted) {
    Field();
    const auto fire = [](Vec2 point) { return CombatSystem::OrderFX(point, "默认", DataEntityClassType::Fire); };
    const auto first = fire({0, 0});
    ASSERT_TRUE(first);
    // About 0.42 away counts as the same spot; 1 away, further down, does not.
    EXPECT_FALSE(fire({0.3f, 0.3f}));
    // Ailments crowd only one another: this one starts on the spot where a hit has just flashed,
    // and its own repeat does not.
    EXPECT_TRUE(CombatSystem::OrderFX({0, 0}, "法强", CombatFxType::Buff));
    EXPECT_FALSE(CombatSystem::OrderFX({0, 0}, "法强", CombatFxType::Buff));
    EXPECT_TRUE(fire({1, 0}));
    EXPECT_TRUE(CombatSystem::OrderFX({0, 0}, "默认", DataEntityClassType::Water));
    EXPECT_TRUE(CombatSystem::OrderFX({0, 0}, "默认", CombatFxType::Die));
    EXPECT_TRUE(CombatSystem::OrderFX({0, 0}, "默认", CombatFxType::Die));

    // The moment is a share of the effect's own running time; the 0.05 takes the clock safely past
    // it.
    Run(first->Timer * EffectCrowd::MomentShare + 0.05f);
    EXPECT_TRUE(fire({0, 0}));

    Run(1.5f);  // a moment after all of them
    // Placed 2 apart, so closeness holds none of them back and only the count can. The one refused
    // next is also 2 from its nearest neighbour.
    for (int i = 0; i < EffectCrowd::MostInAMoment; ++i) EXPECT_TRUE(fire({i * 2.0f, 0}));
    EXPECT_FALSE(fire({-2, 0}));
    // The limit on hits leaves buffs alone, as they are counted apart, and deaths have none.
    EXPECT_TRUE(CombatSystem::OrderFX({-2, 0}, "法强", CombatFxType::Buff));
    EXPECT_TRUE(CombatSystem::OrderFX({-2, 0}, "默认", CombatFxType::Die));
    Run(first->Timer * EffectCrowd::MomentShare + 0.05f);
    EXPECT_TRUE(fire({-2, 0}));
}

TEST_F(Look, AFinishedEffectOfEveryKindGoesBackToItsOwnPool) {
    Field();
    for (const auto& [type, id] : {std::pair{CombatFxType::Buff, "法强"},
                                   {CombatFxType::Die, "默认"},
                                   {CombatFxType::Other, "FX_升级"},
                                   {CombatFxType::Spawn, "冰墙"}}) {
        SCOPED_TRACE(id);
        const auto first = CombatSystem::OrderFX({0, 0}, id, type);
        ASSERT_TRUE(first);
        // Long enough for these effects to finish; getting the same object back shows that it
        // returned to the pool of its type and ID.
        Run(5);
        EXPECT_EQ(CombatSystem::OrderFX({0, 0}, id, type), first);
    }
}

TEST_F(Look, AWarningGrowsInGameTimeAndFiresOnce) {
    Field();
    std::string path;
    const auto warning = EntityPointSkillWarning::Get("没画过的", path);
    ASSERT_TRUE(warning);
    // No warning is drawn for the name asked for, so the default is used, and path tells which
    // template that was.
    EXPECT_EQ(path, "SkillWarning/默认");
    int fired = 0;
    warning->Init({0, 0}, Skill("预警雷"), path, {warning, [&] { ++fired; }});
    const Ref<Node> seal = warning->GetNode().FindChild("ScaleRoot");

    // The game is held in two ways, first by speed 0 and then by StopGame at speed 2. After six
    // seconds in all the seal is still at 0.45, which is 0.15 of its full size of 3.
    GameSystem::SetGameSpeed(0);
    Run(3);
    GameSystem::SetGameSpeed(2);
    GameSystem::StopGame();
    Run(3);
    EXPECT_FLOAT_EQ(seal->LocalScale().x, 0.45f);

    GameSystem::StartGame();
    Run(0.9f);
    EXPECT_EQ(fired, 0);
    Run(2);
    EXPECT_EQ(fired, 1);
    EXPECT_FLOAT_EQ(seal->LocalScale().x, 3);
}

TEST_F(Look, APreviewObeysTheSettingAndPointsAtTheTargetUntilTheShot) {
    EntityBase& caster = Field({Plain({"慢弹"})});
    Dummy({0, 3});
    GameSystem::SetGameSpeed(1);
    ASSERT_TRUE(caster.OrderSkill("慢弹"));
    // The cast was accepted, but the setting is not on yet, so nothing is drawn.
    EXPECT_FALSE(World::Find<EntitySkillPreview>());

    GlobalCache::Data().Set_AttackPreview = 1;
    ASSERT_TRUE(caster.OrderSkill("慢弹"));
    const auto preview = World::Find<EntitySkillPreview>();
    ASSERT_TRUE(preview);
    const auto mesh = preview->GetNode().Get<engine::MeshRenderer>();
    EXPECT_EQ(mesh->Tint(), EntitySkillPreview::PlayerAttackColor);
    // The foe is straight up, at 90 degrees, so the fan runs from 86 to 94 and is 6 long. The
    // points from index 1 to the last are its rim.
    EXPECT_LT(glm::distance(mesh->Points().at(1), engine::Direction(86) * 6.0f), 0.01f);
    EXPECT_LT(glm::distance(mesh->Points().back(), engine::Direction(94) * 6.0f), 0.01f);
    Run(1.3f);
    EXPECT_FALSE(preview->IsControl);
}

TEST_F(Look, APreviewHandedToAnotherCasterIsNoLongerTheFirstOnes) {
    EntityBase &first = Pin(Field()), &second = Dummy({5, 0});
    GlobalCache::Data().Set_AttackPreview = 1;
    SkillPreviewSystem::Show(first, second, &Skill("慢弹"), nullptr);
    // Frozen for no time at all, the first preview ends with the next step and can be handed to
    // the second caster.
    SkillPreviewSystem::Freeze(first, 0);
    battle->Step();
    SkillPreviewSystem::Show(second, first, &Skill("慢弹"), nullptr);
    // The first caster no longer owns the preview, so hiding its own must leave the second's on
    // the field. The second's death then removes it.
    SkillPreviewSystem::Hide(first);
    EXPECT_TRUE(World::Find<EntitySkillPreview>());
    Kill(second);
    battle->Step();
    EXPECT_FALSE(World::Find<EntitySkillPreview>());
}

TEST_F(Look, AModelsOrbitingPartWearsTheStarLookAndWidensForABoss) {
    const SaveEntityPtr rare = StarOnField();
    const Ref<Node> model = engine::Templates::InstantiateText(R"(
        <Node>
          <Node name="Hub"/>
          <EntityFxSRS name="Orb" Center="Hub" ModTF="." Mods="Plain Star" speed="0" floatHeight="0">
            <Node name="Plain"/><Node name="Star"/>
          </EntityFxSRS>
        </Node>)");
    const auto orbit = model->GetInChildren<EntityFxSRS>();
    orbit->Init(Dummy({5, 0}, rare));
    orbit->VSUpdate();
    ExpectStarLook(*model);
    // Speed and float height are 0 in the template, so the offset from the hub is the orbit's
    // distance alone.
    EXPECT_FLOAT_EQ(orbit->GetNode().LocalPosition().x, 5.2f);
}

TEST_F(Look, AModelsSwingingPartSwingsOutAndBackOnceACycleAndGrowsForABoss) {
    const SaveEntityPtr rare = StarOnField();
    const Ref<Node> model = engine::Templates::InstantiateText(R"(
        <Node>
          <EntityFxBD name="Tail" ModTF="." Mods="Plain Star" swingAngle="12" cycleTime="2">
            <Node name="Plain"/><Node name="Star"/>
          </EntityFxBD>
        </Node>)");
    const auto swing = model->GetInChildren<EntityFxBD>();
    swing->Init(Dummy({5, 0}, rare));
    ExpectStarLook(*model);
    EXPECT_FLOAT_EQ(swing->GetNode().LocalScale().x, 1.3f);

    // Two cycles of two seconds, at 60 frames a second: the second goes as the first did.
    std::vector<float> angles;
    for (int frame = 0; frame < 4 * 60; ++frame) {
        battle->Step();
        swing->VSUpdate();
        angles.push_back(swing->GetNode().LocalRotation());
    }
    EXPECT_GE(std::ranges::min(angles), 0) << "never to the other side";
    for (const int cycle : {0, 1}) {
        // Entry i holds the angle after i + 1 frames, hence the -1 below. The angle is 12 * sin(pi
        // * t / 2): about 8.49 after half a second, 12 after one and 0 after two.
        const int start = cycle * 2 * 60;
        EXPECT_NEAR(angles[start + 60 / 2 - 1], 12 * std::sin(engine::Pi / 4), 0.01f) << cycle;
        EXPECT_NEAR(angles[start + 60 - 1], 12, 0.01f) << cycle;
        EXPECT_NEAR(angles[start + 2 * 60 - 1], 0, 0.01f) << cycle;
    }

    // Updated only once more than its interval has passed, here every other frame, and each time by one frame.
    const Ref<Node> slow = engine::Templates::InstantiateText(R"(
        <EntityFxBD ModTF="." Mods="Plain Star" cycleTime="2" timerInterval="0.02"><Node name="Plain"/><Node name="Star"/>
        </EntityFxBD>)");
    const auto slowSwing = slow->Get<EntityFxBD>();
    slowSwing->Init(Dummy({5, 0}, rare));
    // A frame lasts about 0.0167 seconds, less than the interval of 0.02, so only every second one
    // of these 120 updates the swing.
    for (int frame = 0; frame < 2 * 60; ++frame) {
        battle->Step();
        slowSwing->VSUpdate();
    }
    EXPECT_NEAR(slow->LocalRotation(), 10, 0.01f)
        << "60 updates of a frame each: half a cycle, out to the default 10 degrees";
}

TEST_F(Look, AnAttackLineRunsAheadOfItsWeaponOrBetweenTwoPointsUntilPutAway) {
    const Ref<Node> rig = engine::Templates::InstantiateText(R"(
        <Node>
          <Node name="Arm" pos="4 0" rotation="90"><Node name="Weapon" pos="2 1" rotation="90"/></Node>
          <EntityAttackLine name="Sight" line="Line"><LineRenderer name="Line" enabled="false"/></EntityAttackLine>
        </Node>)");
    const auto sight = rig->GetInChildren<EntityAttackLine>();
    // The line starts out disabled, so it is found only when hidden components are included.
    const auto line = rig->GetInChildren<engine::LineRenderer>(engine::Hidden::Include);
    // The weapon sits on a turned arm: in the world it is at (3, 2) and points left.
    sight->Refresh(*rig->FindChild("Arm")->FindChild("Weapon"));
    EXPECT_TRUE(line->IsEnabled());
    ASSERT_EQ(line->Points().size(), 2u);
    EXPECT_NEAR(line->Points()[0].x, 3, 1e-4f);
    EXPECT_NEAR(line->Points()[0].y, 2, 1e-4f);
    EXPECT_NEAR(line->Points()[1].x, -17, 1e-4f);
    EXPECT_NEAR(line->Points()[1].y, 2, 1e-4f);

    sight->Refresh({-3, 0}, {4, 5});
    // Given two points, the line takes them as they are and replaces the earlier ones.
    EXPECT_EQ(line->Points(), (std::vector<Vec2>{{-3, 0}, {4, 5}}));
    sight->Recycle();
    EXPECT_FALSE(line->IsEnabled());
}

}  // namespace
