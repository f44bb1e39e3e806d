// Plays the real game without a display, on virtual time, through the same input as a player.
// A step that cannot be done throws a Failure, and so does any exception that the game logs meanwhile.
#pragma once

#include <filesystem>
#include <memory>
#include <random>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "playtest/Sight.h"

namespace engine {
class Application;
}

namespace playtest {

class Driver {
public:
    static constexpr float DefaultPatience = 60;  // seconds

    struct Options {
        std::uint64_t seed = 1;
        int width = 1920, height = 1080;
        std::filesystem::path dataFolder;  // empty for a temporary one
        std::filesystem::path shotFolder;  // without one, shots with a relative path are skipped
        std::filesystem::path scene;       // a template file to show in place of the game
        bool verbose = false;              // prints the log's Info lines too
        bool quiet = false;                // prints none of its lines
        bool window = false;
        int drawEvery = 0;  // with a window, draws one frame in so many as it steps; never if 0
    };

    // Starts the game and runs its first frames.
    explicit Driver(Options options);
    ~Driver();
    // Quits as closing the window would.
    void Quit();
    // Leaves the game to the window's own mouse and keyboard until it is closed.
    void HandOver();

    // For drawing a frame, and for what that cost.
    engine::Application& App() const { return *application; }

    void Step();
    void Wait(float seconds);
    // Runs frames until the condition holds, and answers whether it did in time.
    bool WaitFor(const std::function<bool()>& condition, float seconds);
    void Until(std::string_view target, float seconds = DefaultPatience);

    bool IsVisible(std::string_view target) const;
    void Expect(std::string_view target) const;
    void ExpectAbsent(std::string_view target) const;

    // Where to tap it, on the screen. Scrolls it into view, and gives an opening form a moment to settle.
    Vec2 Locate(std::string_view target);
    void Tap(std::string_view target) { TapAt(Locate(target)); }
    void Tap(Ref<Node> node);
    // Answers whether the target could be tapped right now.
    bool TryTap(std::string_view target);
    // Keeps tapping the target, whenever that can be done, until the goal is visible.
    void TapUntil(std::string_view target, std::string_view goal, float seconds = DefaultPatience);
    // Plays on through whatever comes: keeps tapping the first of the targets that can be tapped, until the goal is
    // visible with nothing over it.
    void Reach(std::string_view goal, const std::vector<std::string>& targets);
    void TapAt(Vec2 screenPoint);
    // By reference pixels, y down. The finger rests before it lifts, so nothing glides on.
    void Drag(std::string_view target, Vec2 offset);
    void Wheel(std::string_view target, float notches);
    void Type(std::string_view text);
    // Presses the keys together.
    void PressKeys(const std::vector<engine::Key>& keys);
    // Random taps, drags and typing, with time passing between them. When the game quits, it starts again on the same
    // data folder. Fails if the player would be stuck, the save did not load, or a count of the record fell below zero.
    void Monkey(int moves);

    void Shot(const std::filesystem::path& file);
    // Moves the calendar to that hour of the local day.
    static void SetDate(engine::Date date, int hour = 12);

private:
    class Session;

    void Launch();
    // Quits, and starts the game again as the player's next session.
    void Relaunch();
    static void CheckCounts();

    static Sight::Aim AimAt(std::string_view target);
    static Sight::Aim AimAt(const std::vector<Ref<Node>>& candidates);
    Vec2 AwaitAim(std::string_view name, const std::function<Sight::Aim()>& aim);
    Vec2 PointOn(std::string_view target) const;
    void DragFrom(Vec2 screenPoint, Vec2 offset);
    void Start();

    Options options;
    std::unique_ptr<Session> session;
    std::unique_ptr<engine::Application> application;
    std::mt19937_64 random;
};

}  // namespace playtest
