/*
 * Drives the frame's systems and scene components tick by tick and compares counters, positions
 * and scene names with values worked out by hand. The Frame fixture supplies the running game, the
 * Recorder and the host settings. Many checks sit on both sides of a moment, one tick before and
 * one after, so a change in the order of updates within a tick shows up here.
 */
#include "FrameFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Screen.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "frame/components/Functions.h"
#include "frame/components/LoopingAnimations.h"
#include "frame/components/SceneLoopControl.h"
#include "frame/components/ScreenFit.h"

// Fifty ticks are one second. Speed 0.5 gives a step on every second tick on average, hence 25,
// and speed 4 gives four steps to a tick, hence 200.
TEST_F(Frame, TheSpeedSetsTheStepsToATickAndStoppingHaltsThem) {
    int& steps = Recorder::Instance()->steps;
    for (const auto& [speed, expected] : {std::pair{0.0f, 0}, {0.5f, 25}, {1, 50}, {2, 100}, {3, 150}, {4, 200}}) {
        steps = 0;
        GameSystem::SetGameSpeed(speed);
        Tick(50);
        EXPECT_EQ(steps, expected) << speed;
    }
    // Game time adds up over the speeds above: 0 + 0.5 + 1 + 2 + 3 + 4.
    EXPECT_EQ(TimeSystem::Times(), 10.5f);
    GameSystem::StopGame();
    Tick(50);
    // Still the count from the round at speed 4, since a stopped game adds no step.
    EXPECT_EQ(steps, 200);
}

// The switch belongs to the class, so turning off GameSystem's leaves TimeSystem's on. Recycle
// turns a system's own switch off and Inited turns it on again.
TEST_F(Frame, EachSystemClassHasItsOwnSwitchAndTheGameSystemsGatesTheFrameEvents) {
    int& frames = Recorder::Instance()->frames;
    EXPECT_TRUE(GameSystem::IsControl() && TimeSystem::IsControl());
    GameSystem::IsControl(false);
    EXPECT_TRUE(GameSystem::IsQuiet() && TimeSystem::IsControl());
    // Earlier ticks have been counted already, so the count starts afresh.
    frames = 0;
    Tick(3);
    EXPECT_EQ(frames, 0);
    GameSystem::IsControl(true);
    Tick(3);
    EXPECT_EQ(frames, 3);
    TimeSystem::Instance()->Recycle();
    EXPECT_TRUE(TimeSystem::IsQuiet() && GameSystem::IsControl());
    TimeSystem::Instance()->Inited();
    EXPECT_TRUE(TimeSystem::IsControl());
}

// The periodic event fires on ticks 1, 26 and 51, half a second apart. The wait of one second is
// still pending after 50 ticks, fires on the next and does not repeat.
TEST_F(Frame, PeriodicEventsFireAtOnceAndWaitsOnlyAfterTheirTime) {
    int halves = 0, waits = 0;
    TimeSystem::AddEvent(Count(halves), TimeEventType::TimeUnitState);
    TimeSystem::AddEvent(Count(waits), 1.0f);
    Tick(50);
    EXPECT_EQ(halves, 2);
    EXPECT_EQ(waits, 0);
    Tick(1);
    EXPECT_EQ(halves, 3);
    EXPECT_EQ(waits, 1);
    Tick(100);
    EXPECT_EQ(waits, 1);
}

TEST_F(Frame, OrderedListenersRunHighestFirstAndNewestAmongEquals) {
    std::string order;
    for (const auto& [rank, name] : {std::pair{5, 'a'}, {21, 'b'}, {5, 'c'}}) {
        // The name is copied into the action because the list that it comes from is gone when
        // RunEvent is called.
        TimeSystem::AddEventOrder(Action::Unowned([&order, name = name] { order += name; }), TimeEventType::DayEnd,
                                  rank);
    }
    TimeSystem::Instance()->RunEvent(TimeEventType::DayEnd);
    // Rank 21 runs first. Between the two of rank 5 the one added later goes first.
    EXPECT_EQ(order, "bca");
}

TEST_F(Frame, ASceneChangePassesTheLoadingSceneAndDropsWhatTheOldOneLeft) {
    int stale = 0;
    // A periodic event would fire on the very next tick, so a count of 0 at the end means that it
    // was dropped before it had a turn.
    TimeSystem::AddEvent(Count(stale), TimeEventType::TimeUnitState);
    TimeSystem::AddEvent(Count(stale), 0.1f);
    const Ref<GameSystem> game = GameSystem::Instance();

    SceneSystem::LoadScene("First", SceneType::Combat);
    // A request made while a change is under way is ignored, so the type stays Combat.
    SceneSystem::LoadScene("First", SceneType::UI);
    // Taken and returned after the change was requested. It still goes with the old scene, and the
    // pool must not hand out the dead object afterwards.
    const Ref<Node> latecomer = PoolSystem::GetObj("Stone");
    PoolSystem::PushObj("Stone", latecomer);
    Tick(1);
    EXPECT_EQ(engine::World::SceneName(), "Load");
    Tick(25);

    EXPECT_EQ(engine::World::SceneName(), "First");
    EXPECT_EQ(SceneSystem::Type, SceneType::Combat);
    // The first word comes from the fixture's own start. The change then saves and recycles the
    // systems, asks the host to write, and starts the systems again.
    EXPECT_EQ(Recorder::Instance()->events, "Inited Save Recycle write Inited ");
    EXPECT_EQ(stale, 0);
    EXPECT_EQ(GameSystem::Instance(), game);
    // The scene file contains a GameSystem of its own. The one that lived through the change stays
    // and the newcomer goes.
    EXPECT_EQ(engine::World::FindAll<GameSystem>().size(), 1u);
    EXPECT_FALSE(latecomer);
    EXPECT_TRUE(PoolSystem::GetObj("Stone"));
}

// The pool works as a stack: b was pushed last and comes out first. An unknown name gives an empty
// reference.
TEST_F(Frame, ThePoolHandsBackTheLastObjectFirstAndATimedOneReturnsEveryTime) {
    const Ref<Node> a = PoolSystem::GetObj("Stone"), b = PoolSystem::GetObj("Stone");
    PoolSystem::PushObj("Stone", a);
    PoolSystem::PushObj("Stone", b);
    EXPECT_EQ(PoolSystem::GetObj("Stone"), b);
    EXPECT_EQ(PoolSystem::GetObj("Stone"), a);
    EXPECT_FALSE(PoolSystem::GetObj("Nothing"));

    const Ref<Node> spark = PoolSystem::GetObj("Spark");
    // Thirty ticks are 0.6 s, past the spark's 0.5 s. Getting the same object in each round shows
    // that its timer starts again with every use.
    for (int use = 0; use < 3; ++use) {
        Tick(30);
        EXPECT_FALSE(spark->IsActive());
        EXPECT_EQ(PoolSystem::GetObj("Spark"), spark);
    }
}

TEST_F(Frame, ABackgroundLoadDeliversLaterOrReportsThatThereIsNothing) {
    const LogCapture log;
    std::vector<Ref<Node>> loaded;
    const auto keep = Callback<Ref<Node>>::Unowned([&](Ref<Node> obj) { loaded.push_back(obj); });
    PoolSystem::GetObjAsyn("Stone", keep);
    PoolSystem::GetObjAsyn("Nothing", keep);
    // Nothing may be delivered inside the call itself, even for an object that exists.
    EXPECT_TRUE(loaded.empty());
    Tick(2);
    EXPECT_EQ(loaded.size(), 1u);
    EXPECT_TRUE(log.Contains("无对象"));
}

// Two calls on each of nine ticks make 18 requests. With a spacing of 3 ticks only 3 of them
// sound. The counter is not reset for the second round, so with the switch off it must stay at 3.
TEST_F(Frame, SoundsAreLimitedByTickAndObeyTheSwitch) {
    int played = 0;
    engine::AudioSource::Played().Add({AudioSystem::Instance(), [&](const engine::AudioClip&, float) { ++played; }});
    for (const bool isOn : {true, false}) {
        settings.IsSoundOn = isOn;
        for (int tick = 0; tick < 9; ++tick) {
            Tick(1);
            AudioSystem::PlayUI("按键", 1, 3);
            AudioSystem::PlayUI("按键", 1, 3);
        }
        EXPECT_EQ(played, 3);
    }
}

// The lock of 2 s lasts 100 ticks. Had the later one replaced it, it would end after 50, and had
// they been added, after 150.
TEST_F(Frame, AShorterLockNeverCutsALongerOne) {
    ControlSystem::Add(ControlSType::InteractiveMask, 2);
    ControlSystem::Add(ControlSType::InteractiveMask, 1);
    Tick(99);
    EXPECT_TRUE(ControlSystem::IsInteractiveMask());
    Tick(1);
    EXPECT_FALSE(ControlSystem::IsInteractiveMask());
}

TEST_F(Frame, APooledEffectReturnsAfterItsTimeAndItsFlightOnlyWhileItActs) {
    engine::Templates::Register<FunctionDisplayOfPoolPush>();
    const Ref<FunctionDisplayOfPoolPush> effect =
        engine::Templates::InstantiateText(R"(<FunctionDisplayOfPoolPush Type="Other" Timer="1"/>)")
            ->Get<FunctionDisplayOfPoolPush>();
    // The 0.5 is added to the Timer of 1, so the effect goes back after 1.5 s, which is tick 75.
    // Its pool path is built from the Type and the name.
    effect->StartEvent("FX_升级", 0.5f);
    Tick(74);
    EXPECT_TRUE(effect->GetNode().IsActive());
    Tick(1);
    EXPECT_FALSE(effect->GetNode().IsActive());
    EXPECT_EQ(PoolSystem::GetObj("FX/Other/FX_升级"), Ref<Node>(&effect->GetNode()));

    // GetObj above has made the effect active again. With its switch off, a flight of 0.2 s does
    // not return it even after a whole second.
    effect->IsControl = false;
    effect->StartEvent(0.2f);
    Tick(50);
    EXPECT_TRUE(effect->GetNode().IsActive());
}

TEST_F(Frame, AStarterFiresAtItsMomentAndATipOpensOnItsButtonWhileItActs) {
    engine::Templates::Register<FunctionStart, FunctionTip, engine::Button>();
    const Ref<Node> root = engine::Templates::InstantiateText(R"(
        <Node>
          <Node name="Early" active="false"/>
          <Node name="Late" active="false"/>
          <Node name="Tapped" active="false"/>
          <FunctionStart name="AtCreation" EasyEvent="Early.Show"/>
          <FunctionStart name="AfterStart" Type="Started" DelayTime="0.5" EasyEvent="Late.Show"/>
          <FunctionTip name="Help" Info="先选一只妖怪" EasyEvent="Tapped.Show"><Button name="button"/></FunctionTip>
        </Node>)");
    const auto shown = [&root](std::string_view name) { return root->FindChild(name)->IsActive(); };
    // No tick has run yet, so this one fired while the template was being created.
    EXPECT_TRUE(shown("Early"));
    // Each fires at its own moment only.
    int early = 0, late = 0;
    // Added after the first starter has fired and before the second, so the counts have to end at
    // 0 and 1.
    root->FindChild("AtCreation")->Get<FunctionStart>()->EasyEvent.Add(Count(early));
    root->FindChild("AfterStart")->Get<FunctionStart>()->EasyEvent.Add(Count(late));
    Tick(24);
    EXPECT_FALSE(shown("Late"));
    Tick(2);
    EXPECT_TRUE(shown("Late"));
    Tick(50);
    EXPECT_EQ(early, 0);
    EXPECT_EQ(late, 1);

    const Ref<FunctionTip> tip = root->FindChild("Help")->Get<FunctionTip>();
    // Invokes the click event directly, without going through touch input.
    const auto tap = [&root] { root->FindChild("button")->Get<engine::Button>()->OnClick.Invoke(); };
    tip->IsControl = false;
    tap();
    EXPECT_TRUE(infoTips.empty() && !shown("Tapped"));
    tip->IsControl = true;
    tap();
    EXPECT_EQ(infoTips, std::vector<std::string>{"先选一只妖怪"});
    EXPECT_TRUE(shown("Tapped"));
}

// A tick moves a layer by 0.04. The map goes from -11.9 to -11.98 and then to -12.02, which is
// 0.02 past the end, so it reappears at 12 - 0.02 = 11.98. Only x is moved round and y stays at 3.
TEST_F(Frame, AScrolledLayerThatPassesTheEndComesRoundKeepingItsOvershoot) {
    engine::Templates::Register<SceneLoopControl>();
    const Ref<Node> root = engine::Templates::InstantiateText(R"(
        <SceneLoopControl>
          <Node name="Start" pos="12 0"/>
          <Node name="End" pos="-12 0"/>
          <Node name="Maps" pos="-11.9 3" rotation="180"/>
          <Node name="Other" pos="0 -2"/>
        </SceneLoopControl>)");
    const Ref<Node> map = root->FindChild("Maps"), other = root->FindChild("Other");
    // 2 units a second along each layer's own x axis, which points left on the turned one.
    Tick(2);
    EXPECT_NEAR(map->Position().x, -11.98f, 1e-4f);
    Tick(1);
    EXPECT_NEAR(map->Position().x, 11.98f, 1e-4f);
    EXPECT_NEAR(map->Position().y, 3, 1e-4f);
    EXPECT_NEAR(other->Position().x, 0.12f, 1e-4f);
    GameSystem::StopGame();
    Tick(5);
    EXPECT_NEAR(other->Position().x, 0.12f, 1e-4f);
}

// The gradient runs from black to white, so the red channel shows the place on it directly: a
// quarter of the way reads as 0.25.
TEST_F(Frame, AShimmeringTextGoesBackAndForthOverItsGradientEveryTwoSeconds) {
    engine::Templates::Register<AnimationColorRandom, engine::Text>();
    const Ref<Node> hint = engine::Templates::InstantiateText(
        R"(<Text text="双击屏幕"><AnimationColorRandom Text="." color="0 #000000, 1 #ffffff" time="0.5"/></Text>)");
    const auto text = hint->Get<engine::Text>();
    // After 0.5, 1, 1.5 and 2 seconds: half way out, at the start, half way back, and round again.
    for (const float shade : {0.25f, 0.0f, 0.25f, 0.5f}) {
        Tick(25);
        EXPECT_NEAR(text->Tint().r, shade, 0.01f);
    }
}

TEST_F(Frame, TheReferenceScreenFitsTheNarrowerWayAndIsCentred) {
    const Ref<Node> canvas = Node::Create("canvas"), panel = Node::Create("panel", canvas);
    panel->SetLocalPosition({30, 40});
    for (const auto& [screen, scale] : {std::pair{Vec2(2400, 1080), 1.0f}, {Vec2(1600, 1200), 1600 / 1920.0f}}) {
        engine::Screen::Set(screen);
        ScreenFit::Apply(*panel, canvas, true);
        EXPECT_FLOAT_EQ(panel->LocalScale().x, scale);
        EXPECT_EQ(panel->LocalPosition(), Vec2(0, 0));
    }
    // A canvas that is itself scaled takes its share; without one the scale stays, but the panel is still centred.
    canvas->SetLocalScale(2);
    ScreenFit::Apply(*panel, canvas, true);
    EXPECT_FLOAT_EQ(panel->LocalScale().x, 1600 / 1920.0f / 2);
    panel->SetLocalPosition({30, 40});
    ScreenFit::Apply(*panel, nullptr, true);
    EXPECT_FLOAT_EQ(panel->LocalScale().x, 1600 / 1920.0f / 2);
    EXPECT_EQ(panel->LocalPosition(), Vec2(0, 0));
    // The screen size is shared beyond this test, so it is put back for those that follow.
    engine::Screen::Set({1920, 1080});
}

TEST_F(Frame, AnInterfaceRootFitsItselfToTheScreenWhenItStarts) {
    engine::Templates::Register<FunctionUIAutoSize>();
    engine::Screen::Set({1600, 1200});
    const Ref<Node> canvas = engine::Templates::InstantiateText(R"(
        <Node name="Canvas" scale="2">
          <Node name="MainTF" pos="30 40"><FunctionUIAutoSize CanvasTF="Canvas"/></Node>
        </Node>)");
    // The fit happens at the start of the component, which needs a tick.
    Tick(1);
    const Ref<Node> root = canvas->FindChild("MainTF");
    EXPECT_FLOAT_EQ(root->LocalScale().x, 1600 / 1920.0f / 2);
    EXPECT_EQ(root->LocalPosition(), Vec2(0, 0));
    // LastFit keeps the scale for the screen alone, 0.83, before the canvas's own scale of 2 is
    // divided out.
    EXPECT_FLOAT_EQ(FunctionUIAutoSize::LastFit.cbB1, 1600 / 1920.0f);
    engine::Screen::Set({1920, 1080});
}
