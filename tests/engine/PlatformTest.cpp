/*
 * Checks how the engine meets its host: sealing and storing data, opening web addresses, starting
 * and quitting, going away and coming back, and muting sound. The longest path runs through Play,
 * which steps a headless application by a fixed frame length, can send window events in the middle
 * and returns what a Clockwork component counted. Two such readings are compared exactly, floats
 * included, which works because both runs add up equal steps. Tests that touch the disk work in a
 * temporary folder of their own.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <tuple>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Cipher.h"
#include "engine/platform/Files.h"
#include "engine/platform/MappedFile.h"
#include "engine/platform/Platform.h"
#include "engine/platform/WindowEvents.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "support/TestMain.h"

using namespace engine;

namespace {

// The world's clock and the counts below.
using Reading = std::tuple<float, int, int, int, int, float>;

// Every kind of game time at once: fixed ticks, frames, a task's waits, a delayed call and a tween.
class Clockwork : public Component {
public:
    // The delay of 1.5 seconds falls inside an absence that begins at 1 second, so a timer that
    // ran on while the game stood still would show in the reading taken before the return.
    void OnStarted() override {
        StartTask(CountWaits());
        Delay(1.5f, [this] { ++delayed; });
        tween::Value(this, 0, 10, 10, [this](float value) { tweened = value; });
    }
    void OnFixedTick() override { ++ticks; }
    void OnFrame() override { ++frames; }

    Reading Read() const { return {Time::Now(), ticks, frames, waits, delayed, tweened}; }

    int saves = 0;

private:
    Task CountWaits() {
        // Counting comes before the wait, so waits is 1 as soon as the task starts and grows by
        // one each half second.
        for (;; co_await Seconds{0.5f}) ++waits;
    }

    int ticks = 0, frames = 0, waits = 0, delayed = 0;
    float tweened = 0;
};

// How the player leaves the game and comes back, as the window tells it.
struct Absence {
    const char* name;
    SDL_Event leaving, returning;
    // True when the game must freeze and save on leaving, false when it must play on without
    // saving.
    bool standsStill;
};

SDL_Event WindowEvent(SDL_WindowEventID id) {
    SDL_Event event{.type = SDL_WINDOWEVENT};
    event.window.event = static_cast<Uint8>(id);
    return event;
}

// Sent by the window and handed to the game as a frame of the application would.
void Send(SDL_Event event) {
    // SDL copies the event into its queue, so the address of a parameter is enough. The event
    // subsystem must be running by then.
    SDL_PushEvent(&event);
    DeliverWindowEvents(Vec2(1));
}

// The clocks after playing `before` seconds, being away for `away` seconds and playing `after` more.
Reading Play(float before, const Absence* absence = nullptr, float away = 0, float after = 0) {
    Application app({.headless = true});
    const Ref<Clockwork> clockwork = Node::Create("Clockwork")->Add<Clockwork>();
    Platform::EnteredBackground().Add({clockwork, [clockwork] { ++clockwork->saves; }});
    const auto play = [&app](float seconds) {
        // Rounded to whole frames, so 1 second is 60 steps and 12 seconds are 720.
        for (long frame = std::lround(seconds * 60); frame > 0; --frame) app.Step(1.0f / 60);
    };
    play(before);
    if (absence) {
        // Taken before the leaving event, so time that passes while the event is handled would be
        // noticed too.
        const Reading left = clockwork->Read();
        Send(absence->leaving);
        EXPECT_EQ(clockwork->saves, absence->standsStill ? 1 : 0) << "only leaving writes the save";
        play(away);
        if (absence->standsStill) {
            EXPECT_EQ(clockwork->Read(), left) << "time passed while away";
        }
        Send(absence->returning);
    }
    play(after);
    return clockwork->Read();
}

}  // namespace

TEST(Cipher, OpensOnlyWhatItSealedUntouched) {
    const Cipher cipher("password");
    // The second text holds a zero byte, so its length is given: two characters of 3 bytes, the
    // zero and 3 letters make 10.
    for (const std::string& plain : {std::string(), std::string("存档\0end", 10)}) {
        const std::string sealed = cipher.Seal(plain);
        // Another object with the same password can open the text, so nothing needed for opening
        // may stay behind in the first one.
        EXPECT_EQ(Cipher("password").Open(sealed), plain);
        EXPECT_NE(cipher.Seal(plain), sealed);
        EXPECT_FALSE(Cipher("other").Open(sealed));
        // Flips the lowest bit of each byte in turn, and also cuts the sealed text at each shorter
        // length, down to nothing. Every one of these must fail to open.
        for (size_t i = 0; i < sealed.size(); ++i) {
            std::string changed = sealed;
            changed[i] ^= 1;
            EXPECT_FALSE(cipher.Open(changed));
            EXPECT_FALSE(cipher.Open(sealed.substr(0, i)));
        }
    }
}

TEST(Files, AWriteReplacesTheFileOrThrowsAndLeavesNoLitter) {
    const TempFolder folder;
    WriteFileAtomically(folder.path / "save", "a long first text");
    // Shorter than the first text, so a write that kept part of the old file would leave a tail.
    WriteFileAtomically(folder.path / "save", "second");
    EXPECT_EQ(ReadFile(folder.path / "save"), "second");
    // A folder with something in it now stands where the next write wants its file, which forces
    // the failure.
    folder.Write("taken/inner", "");
    EXPECT_THROW(WriteFileAtomically(folder.path / "taken", "x"), std::system_error);
    // Counts save and taken. The listing does not descend, so inner is left out and a leftover
    // temporary file would make three.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), {}), 2);
}

TEST(Files, ALockHasOneHolderAtATime) {
    const TempFolder folder;
    {
        const FileLock first(folder.path / "lock");
        EXPECT_TRUE(first.IsHeld());
        // This temporary lock fails while first lives. Leaving the block destroys first, which
        // frees the file for the last attempt.
        EXPECT_FALSE(FileLock(folder.path / "lock").IsHeld());
    }
    EXPECT_TRUE(FileLock(folder.path / "lock").IsHeld());
}

TEST(MappedFile, ShowsTheWholeFileAndNothingForOneThatCannotBeRead) {
    const TempFolder folder;
    folder.Write("face", std::string("字形\0end", 10));
    folder.Write("empty", "");
    const MappedFile face(folder.path / "face");
    const auto bytes = face.Contents();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()), std::string("字形\0end", 10));
    // An empty file, a missing one and a folder give empty contents instead of an exception.
    for (const char* name : {"empty", "missing", "."})
        EXPECT_TRUE(MappedFile(folder.path / name).Contents().empty()) << name;
}

TEST(Platform, OpensOnlyWebAddresses) {
    EXPECT_TRUE(Platform::OpenUrl("https://example.com/a?b=c"));
    // The last two start like web addresses but hold a space or a line break.
    for (const char* url : {"", "file:///etc/passwd", "--help", "javascript:x", "http://a b", "http://a\nb"}) {
        EXPECT_FALSE(Platform::OpenUrl(url)) << url;
    }
}

TEST(Application, AnnouncesQuittingWhileTheWorldIsWhole) {
    int announcements = 0;
    {
        const Application app({.headless = true});
        // The listener belongs to a node and would go silent with it, so a count of 1 shows that
        // quitting is announced before the world is torn down.
        Platform::Quitting().Add({Node::Create("Saver"), [&] { ++announcements; }});
    }
    EXPECT_EQ(announcements, 1);
    EXPECT_THROW(Application({.headless = true, .assetFolder = "/no/such/folder"}), std::runtime_error);
}

TEST(Application, StandsStillWhileMinimisedOrInTheBackgroundAndPlaysOnBehindOtherWindows) {
    // Must come before Send queues an event. SDL counts these starts, so the quit at the end
    // undoes just this one.
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    const Absence absences[] = {
        {"minimised", WindowEvent(SDL_WINDOWEVENT_MINIMIZED), WindowEvent(SDL_WINDOWEVENT_RESTORED), true},
        {"minimised, then maximised", WindowEvent(SDL_WINDOWEVENT_MINIMIZED), WindowEvent(SDL_WINDOWEVENT_MAXIMIZED),
         true},
        {"in the background", {.type = SDL_APP_WILLENTERBACKGROUND}, {.type = SDL_APP_DIDENTERFOREGROUND}, true},
        {"behind another window", WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED),
         false},
    };
    for (const Absence& absence : absences) {
        SCOPED_TRACE(absence.name);
        // With 10 seconds away between 1 and 1, a frozen game matches 2 seconds of unbroken play,
        // and one behind another window matches 12.
        EXPECT_EQ(Play(1, &absence, 10, 1), Play(absence.standsStill ? 2 : 12));
    }
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST(AudioSource, IsSilentWhileDisabledAndResumesWhenEnabled) {
    const World world;
    const AudioClip tune{"tune"};
    const auto source = Node::Create("Music")->Add<AudioSource>();
    int heard = 0;
    AudioSource::Played().Add({source, [&](const AudioClip&, float) { ++heard; }});
    source->SetEnabled(false);
    source->SetClip(&tune);
    source->Play();
    source->PlayOneShot(&tune);
    EXPECT_EQ(heard, 0);
    // Enabling alone makes the source report playing; no second Play is needed.
    source->SetEnabled(true);
    EXPECT_TRUE(source->IsPlaying());
    // Switching off the node stops the source although the component itself stays enabled.
    source->GetNode().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}
