/*
 * Tests single parts of the interface on a running game, among them the monster card, the number
 * stepper, speech bubbles and damage numbers. Templates written in the tests are put on screen
 * through ShowTemplate, and the driver taps their buttons by component and node name. Forms that a
 * card opens go to FakeMonsterScreens, which records them. Pooled objects are used twice to check
 * that nothing of the earlier use remains.
 */
#include "FakeMonsterScreens.h"
#include "ShowTemplate.h"
#include "data/DataSystem.h"
#include "engine/render/Camera.h"
#include "engine/resources/Templates.h"
#include "engine/widgets/Text.h"
#include "support/GameFixture.h"
#include "support/TestMain.h"
#include "ui/UIControlSystem.h"
#include "ui/UISystem.h"
#include "ui/effects/UIEffectDebris.h"
#include "ui/floating/UIFloatingDialogue.h"
#include "ui/parts/UIPartEntity.h"
#include "ui/parts/UIPartNumber.h"
#include "ui/tips/UITipHP.h"

namespace {

class Parts : public GameFixture {
protected:
    // The two buttons are added to the included card under the names ButtonLook and ButtonExit, by
    // which the tests tap them.
    static Ref<UIPartEntity> ShowCard() {
        return ShowTemplate<UIPartEntity>(R"(<Include src="UI/Part/MonsterCard">
            <MainButton name="ButtonLook" text="查看" anchor="bottom-right" pos="-30 20" size="250 88"/>
            <PaperButton name="ButtonExit" text="放生" anchor="bottom-left" pos="30 20" size="250 88"/>
        </Include>)");
    }

    FakeMonsterScreens screens;
};

class CountingForm : public UIFormFloatCall {
public:
    void Refresh() override { ++refreshes; }
    int refreshes = 0;
};

}  // namespace

TEST_F(Parts, AFormLeavesTheBusTheMomentItIsDestroyed) {
    const auto form = Node::Create("form")->Add<CountingForm>();
    form->Init();
    UISystem::Instance()->Refresh();
    UISystem::PushUIForm(form);
    // The form has left the bus by now, so this second refresh must not reach it and the count
    // stays at 1.
    UISystem::Instance()->Refresh();
    EXPECT_EQ(form->refreshes, 1);
}

TEST_F(Parts, APanelFitsTheNarrowerWayAndSaysWhichWayTheScreenIsWider) {
    struct Case {
        Vec2 screen;
        const char* line;
    };
    const Ref<Node> panel = Node::Create("MainTF", UISystem::CS()->GetNode());
    // The expected factor is the smaller of width / 1920 and height / 1080: 2340x1080 gives
    // min(1.22, 1) = 1, 1280x720 gives 0.667 both ways, and 1080x1920 gives min(0.5625, 1.78) =
    // 0.5625.
    for (const auto& [screen, line] :
         {Case{{2340, 1080}, "竖屏缩放 cbB2=1"}, Case{{1280, 720}, "横屏缩放 cbB2=0.6666667"},
          Case{{1080, 1920}, "横屏缩放 cbB1=0.5625"}}) {
        SCOPED_TRACE(line);
        engine::Screen::Set(screen);
        // Starts off-centre, so that the zero position checked below must come from InitUI.
        panel->SetLocalPosition({30, 40});
        const LogCapture log;
        UISystem::InitUI(panel, true);
        EXPECT_TRUE(log.Contains(line));
        const float canvas = UISystem::CS()->CanvasTF->LocalScale().x;
        EXPECT_FLOAT_EQ(panel->LocalScale().x * canvas, std::min(screen.x / 1920, screen.y / 1080));
        EXPECT_EQ(panel->LocalPosition(), Vec2(0, 0));
    }
    engine::Screen::Set({1920, 1080});
}

TEST_F(Parts, TheCardRefusesTheLastAndTheLockedAndAsksAboutTheRare) {
    const auto card = ShowCard();
    const SaveEntityPtr first = AddMonster("毛毛虫");
    // Tries to release a monster, checks the first answer, then agrees to whatever follows until
    // no confirm button is left.
    const auto release = [&](const SaveEntityPtr& monster, std::string_view answer) {
        card->Init(monster, true);
        game.Tap("UIPartEntity.ButtonExit");
        ExpectText(answer);
        while (Shows("确定")) TapText("确定");
    };
    release(first, "这是最后一只");

    const SaveEntityPtr locked = AddMonster("萝卜兔"), rare = AddMonster("熊小子");
    locked->IsLock = true;
    rare->AddTalentVal(4);
    release(locked, "已经锁定");
    release(rare, "非常难得");
    // By now this is no longer the last monster, so it may go. The two releases leave just the
    // locked one and two fruit in all.
    release(first, "橙嗒果");
    EXPECT_EQ(Record().Entitys(), SaveEntityList{locked});
    EXPECT_EQ(PlayerSystem::GetItemNumber("橙嗒果"), 2);
}

TEST_F(Parts, TheCardShowsTheSPAsTheBattleCardDoes) {
    const auto card = ShowTemplate<UIPartEntity>(R"(<Include src="UI/Part/MonsterCard">
        <Text name="TextSP" size="200 40"/>
    </Include>)");
    const auto text = card->GetNode().FindChild("TextSP")->Get<engine::Text>();
    const SaveEntityPtr monster = AddMonster("毛毛虫");
    // A whole number loses its decimals, so 30.0 is shown as 30, while 0.25 keeps both.
    for (const auto& [sp, shown] : {std::pair(29.9f, "29.9"), {30.0f, "30"}, {0.25f, "0.25"}}) {
        monster->SPNow() = sp;
        card->Init(monster, true);
        EXPECT_EQ(text->GetText(), shown);
    }
}

TEST_F(Parts, TheCardStepsThroughItsOwnListAndHasNoArrowsWithoutOne) {
    const SaveEntityList list{AddMonster("毛毛虫"), AddMonster("萝卜兔")};
    list[1]->AddTalentVal(5);
    list[1]->AddTalent("400", true);
    SaveEntityPtr told;
    const auto card = ShowCard();
    card->Init(list[0], true);
    // The list starts at its first entry, so there is no way back yet. One step forward reaches
    // the last entry, where the forward arrow goes.
    card->Init(list, EntityCallback::Unowned([&](const SaveEntityPtr& monster) { told = monster; }));
    game.ExpectAbsent("UIPartEntity.ButtonMoves[0]");
    game.Tap("UIPartEntity.ButtonMoves[1]");
    EXPECT_EQ(told, list[1]);
    game.ExpectAbsent("UIPartEntity.ButtonMoves[1]");
    Shot("Card");
    card->OnLookEntity();
    EXPECT_EQ(screens.lastOptions.List, list);

    card->Init(SaveEntityList{}, {});
    game.ExpectAbsent("UIPartEntity.ButtonMoves[0]");
}

TEST_F(Parts, AnUnrecordedSpeciesKeepsItsNameToItselfButCanBeLookedAt) {
    ShowCard()->Init(*DataSystem::GetEntity("九尾苏苏"));
    ExpectText("???");
    ExpectNoText("九尾苏苏");
    Shot("LockedCard");
    game.Tap("UIPartEntity.ButtonLook");
    EXPECT_EQ(screens.opened.size(), 1u);
}

TEST_F(Parts, TheStepperStepsByTheLeftModifiersAndKeepsWithinItsRange) {
    using engine::Input, engine::Key;
    const auto stepper = ShowTemplate<UIPartNumber>(R"(<Stepper Value="50"/>)");
    const struct {
        std::vector<Key> held;
        int step;
    } cases[] = {
        {{}, 1},
        {{Key::RightControl}, 1},
        {{Key::RightShift}, 1},
        {{Key::LeftShift}, 5},
        {{Key::LeftControl, Key::LeftShift}, 10},
    };
    for (const auto& c : cases) {
        // Keys stay pressed until released, so each case lets go of its own and sets the value
        // back to 50. With both left keys held, Control's 10 wins over Shift's 5.
        for (const Key key : c.held) Input::Press(key);
        game.Tap("UIPartNumber.Buttons[1]");
        EXPECT_EQ(stepper->Value, 50 + c.step) << c.held.size();
        for (const Key key : c.held) Input::Release(key);
        stepper->OnSetValue(50, false);
    }
    // 96 + 10 would be 106 and stops at 99; one step down from there gives 89.
    stepper->OnSetValue(96, false);
    Input::Press(Key::LeftControl);
    game.Tap("UIPartNumber.Buttons[1]");
    EXPECT_EQ(stepper->Value, 99);
    game.Tap("UIPartNumber.Buttons[0]");
    ExpectText("89");
    Input::Release(Key::LeftControl);
}

TEST_F(Parts, ABubbleStaysOnTheScreenAndAReusedOneTypesOnlyItsNewLine) {
    Node::Create("camera")->Add<engine::Camera>();
    const auto bubble = UISystem::GetUI<UIFloatingDialogue>(UICSLayer::LayerFloating);
    bubble->Init({-100, 0}, "这是很长很长很长很长很长很长很长的第一句话", 20);
    EXPECT_NEAR(bubble->GetNode().WorldRect().x, 0, 0.01f);
    game.Wait(0.2f);
    // Gives the bubble back after 0.2 seconds. The next GetUI is expected to return the same one,
    // whose text is watched below.
    bubble->Push();

    UISystem::GetUI<UIFloatingDialogue>(UICSLayer::LayerFloating)->Init({0, 0}, "第二句话也不算短", 20);
    const auto text = bubble->GetNode().GetInChildren<engine::Text>();
    game.Wait(0.1f);
    // Typing left over from the first line would push this count ahead. The new line has eight
    // characters, all shown after 0.9 seconds.
    EXPECT_LT(text->VisibleCharacters(), 3);
    game.Wait(0.8f);
    EXPECT_EQ(text->VisibleCharacters(), 8);
}

TEST_F(Parts, ADamageNumberShowsItsSignAndReturnsToThePool) {
    const auto number = UISystem::GetUITip<UITipHP>();
    for (const auto& [value, shown] : {std::pair(25.0f, "效+25"), {-25.0f, "效-25"}, {0.0f, "效0"}}) {
        number->Init(value, DataAttackType::Physics, "效");
        game.Wait(0.3f);
        ExpectText(shown);
    }
    // The last showing is now 0.7 seconds old and must be over, so the pool hands out the same
    // object.
    game.Wait(0.4f);
    EXPECT_EQ(UISystem::GetUITip<UITipHP>(), number);
}

TEST_F(Parts, ARestartedBurstGoesOnFromWhereTheLastOneWouldHaveLeftThePiece) {
    // Both ends of each range are equal and the probability is 1, so nothing is left to chance and
    // exact positions can be compared.
    const auto piece = ShowTemplate<UIEffectDebris>(
        R"(<UIEffectDebris probability="1" velocitys="60 40, 60 40" gravitys="-200, -200" angleVelocitys="30, 30"/>)");
    Node& node = piece->GetNode();
    const Vec2 home = node.Position();
    piece->OnStart(false);
    game.Wait(0.5f);
    const Vec2 midway = node.LocalPosition();
    piece->OnStart(false);
    EXPECT_EQ(node.LocalPosition(), midway);

    piece->OnStart(true);
    EXPECT_TRUE(piece->IsEnable);
    EXPECT_TRUE(node.IsActive());
    // Shows that the burst was cut short before its landing point; otherwise the next check would
    // prove no jump.
    EXPECT_NE(midway, Vec2(60, -200));
    EXPECT_EQ(node.LocalPosition(), Vec2(60, -200));
    EXPECT_FLOAT_EQ(node.LocalRotation(), 30);
    // The piece set out from its parent's origin on an unscaled layer: it landed 60 to the right and 200 down.
    const Vec2 landed = node.Position();
    EXPECT_EQ(landed, home + Vec2(60, -200));
    // The burst lasts about two seconds: it still runs after 1.9 and has switched itself off by
    // 2.1.
    game.Wait(1.9f);
    EXPECT_TRUE(piece->IsEnable);
    game.Wait(0.2f);
    EXPECT_FALSE(piece->IsEnable);
    EXPECT_FALSE(node.IsActive());
    EXPECT_EQ(node.Position(), landed);
}
