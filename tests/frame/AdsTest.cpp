/*
 * Runs ADSystem and AdController against two providers, a scripted one and OfflineAdProvider, and
 * checks how a video is answered. ShowAd takes a reward, a skip and an error callback, and the
 * tests count their calls in an array in that order. Time passes only through Tick, so a test
 * starts a video, ticks the world and then compares the counts.
 */
#include <thread>

#include "FrameFixture.h"
#include "engine/Components.h"
#include "engine/widgets/Button.h"
#include "frame/ads/ADSystem.h"
#include "frame/ads/AdController.h"
#include "frame/ads/OfflineAdProvider.h"

namespace {

using Report = void (AdListener::*)(const AdEvent&);

// Makes its reports from another thread, as a real service would.
class ScriptedProvider : public AdProvider {
public:
    void SetPrivacySwitch(bool) override {}
    void EnableDebugLog() override {}
    void Initialise(const std::string&, const std::string&) override {}
    void Subscribe(AdListener& subscriber) override { listener = &subscriber; }
    // Fails on the first two calls and succeeds on the third, so only a caller that tries again
    // gets through.
    void RegisterPlacements(const std::vector<std::string>&) override {
        if (++registrations < 3) throw std::runtime_error("not yet");
    }
    std::string Status(const std::string&) const override { return "{}"; }
    void Show(const std::string&) override {
        if (reports.empty()) throw std::runtime_error("no video");
        // The temporary jthread joins in its destructor at the end of this statement. The reports
        // therefore come from another thread, yet they have all been made when Show returns, and
        // the two members need no lock.
        std::jthread([this] {
            for (const Report report : reports) (listener->*report)({});
        });
    }

    // Not owned. Subscribe has to set it before Show runs a script that has reports.
    AdListener* listener = nullptr;
    std::vector<Report> reports;
    int registrations = 0;
};

class Ads : public Frame {
protected:
    Ads() { engine::Templates::Register<ADSystem, AdController, ScriptedProvider>(); }

    Ref<Node> MakeSystem() {
        return engine::Templates::InstantiateText(
            R"(<ADSystem><ScriptedProvider/><AdController PlacementIDs="a" Ad_AppKey="hush" IsLog="true"/></ADSystem>)");
    }
};

// A close after a reward adds no skip, and a close after a failure adds nothing to the error. An
// empty script makes Show throw, which counts as an error. A reward without a close has not ended
// the video, so nothing is called yet.
TEST_F(Ads, EveryVideoEndsInExactlyOneAction) {
    const Ref<ScriptedProvider> provider = MakeSystem()->Get<ScriptedProvider>();
    const struct {
        std::vector<Report> reports;
        std::array<int, 3> rewardSkipError;
    } cases[] = {
        {{&AdListener::onAdVideoEndEvent, &AdListener::onReward, &AdListener::onAdVideoClosedEvent}, {1, 0, 0}},
        {{&AdListener::onAdVideoClosedEvent}, {0, 1, 0}},
        {{&AdListener::onAdVideoPlayFail, &AdListener::onAdVideoClosedEvent}, {0, 0, 1}},
        {{}, {0, 0, 1}},
        {{&AdListener::onReward}, {0, 0, 0}},
    };
    // Declared outside the loop because the callbacks hold references into it.
    std::array<int, 3> calls{};
    for (const auto& c : cases) {
        calls = {};
        provider->reports = c.reports;
        AdController::Instance->ShowAd(Count(calls[0]), Count(calls[1]), Count(calls[2]));
        Tick(10);
        EXPECT_EQ(calls, c.rewardSkipError);
    }
}

TEST_F(Ads, RegistrationIsRetriedTheKeyStaysOutOfTheLogAndASecondSystemLeaves) {
    const LogCapture log;
    // The declarators are initialised from left to right, so the system that has to go is the
    // later one.
    const Ref<Node> first = MakeSystem(), second = MakeSystem();
    Tick(400);
    EXPECT_EQ(first->Get<ScriptedProvider>()->registrations, 3);
    EXPECT_TRUE(AdController::isloaded);
    EXPECT_FALSE(log.Contains("hush"));
    EXPECT_FALSE(second);
}

class OfflineAds : public Frame {
protected:
    OfflineAds() {
        engine::RegisterEngineComponents();
        engine::Templates::Register<ADSystem, AdController, OfflineAdProvider, AdInterlude>();
        assets.Write("UI/AdInterlude.xml", R"(<Canvas><AdInterlude Seconds="2"/><Text name="TextCountdown"/>
            <Image name="ImageProgress"/><Button name="ButtonSkip"/><Button name="ButtonClaim"/></Canvas>)");
        engine::Templates::InstantiateText(
            R"(<ADSystem><OfflineAdProvider/><AdController PlacementIDs="interlude"/></ADSystem>)");
        Tick(100);  // the placements are registered
    }

    // Taps the interlude's button once it can be tapped, and answers reward, skip and error as counted.
    std::array<int, 3> Watch(const char* button, float seconds) {
        std::array<int, 3> calls{};
        AdController::Instance->ShowAd(Count(calls[0]), Count(calls[1]), Count(calls[2]));
        // A tick is 0.02 s, so 2.5 seconds are 125 ticks. The interlude's countdown has to run on
        // while the game speed is 0.
        Tick(static_cast<int>(seconds * 50));
        EXPECT_EQ(GameSystem::GameSpeed(), 0) << "the game waits behind the interlude";
        if (const auto found = engine::World::FindAll<AdInterlude>(); !found.empty()) {
            found.front()->GetNode().FindChild(button)->Get<engine::Button>()->OnTap({});
        }
        Tick(2);
        return calls;
    }
};

TEST_F(OfflineAds, TheInterludeRewardsOnlyWhenWatchedAndLeavesTheGameAsItWas) {
    // A speed of 3 shows that the earlier speed comes back and not a fixed one such as 1.
    GameSystem::SetGameSpeed(3);
    EXPECT_EQ(Watch("ButtonClaim", 2.5f), (std::array{1, 0, 0}));
    EXPECT_EQ(Watch("ButtonSkip", 0.5f), (std::array{0, 1, 0}));
    EXPECT_EQ(GameSystem::GameSpeed(), 3);
    EXPECT_TRUE(engine::World::FindAll<AdInterlude>().empty());
}

TEST_F(OfflineAds, AnInterludeThatCannotBeShownEndsInTheErrorAndKeepsTheGameGoing) {
    const LogCapture log;
    std::filesystem::remove(assets.path / "UI/AdInterlude.xml");
    // Done after the file is removed and before ShowAd, so that the interlude cannot be created
    // from either.
    engine::Templates::Forget();
    GameSystem::SetGameSpeed(3);
    std::array<int, 3> calls{};
    AdController::Instance->ShowAd(Count(calls[0]), Count(calls[1]), Count(calls[2]));
    Tick(2);
    EXPECT_EQ(calls, (std::array{0, 0, 1}));
    EXPECT_EQ(GameSystem::GameSpeed(), 3);
    EXPECT_TRUE(log.Contains("展示广告失败!"));
}

}  // namespace
