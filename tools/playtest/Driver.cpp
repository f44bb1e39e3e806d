/*
 * Runs the game frame by frame on a virtual clock and feeds it pointer, wheel and key input.
 * Constructing a Driver opens a Session, sets the calendar and launches the application that the
 * other methods work on. Except in HandOver, frames advance through Step, which also throws what
 * the log reported as an exception; Wait and WaitFor are loops over it. Targets become screen
 * points through AimAt, which asks a Sight of the current screen, and input is then sent at that
 * point.
 */
#include "playtest/Driver.h"

#include <fmt/format.h>

#include <ctime>
#include <mutex>

#include "app/Game.h"
#include "common/ScratchFolder.h"
#include "data/GlobalCache.h"
#include "data/monster/SaveEntity.h"
#include "data/save/ESaveSystem.h"
#include "data/save/SaveItem.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Templates.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/ScrollView.h"

namespace playtest {

using namespace engine;

namespace {

constexpr float FrameSeconds = 1.0f / 60;
constexpr float LookInterval = 0.1f;
constexpr float TapPatience = 2;
constexpr float JourneyPatience = 900, JourneyPace = 0.3f;
constexpr int DragFrames = 12;
constexpr Date FirstDay{2025, 6, 15};

// Walks outward, so in nested scroll views the innermost reveals the node first. The Content test
// leaves out nodes that sit under a view but outside its scrolled part.
void ScrollIntoView(const Node& node) {
    for (const Node* outer = node.Parent(); outer; outer = outer->Parent()) {
        const Ref<ScrollView> view = outer->Get<ScrollView>();
        if (view && node.IsWithin(*view->Content())) view->Reveal(node);
    }
}

}  // namespace

// What surrounds the application for as long as it lives: its data folder and the watch on its log.
class Driver::Session {
public:
    explicit Session(const Options& options) : dataFolder(options.dataFolder) {
        if (dataFolder.empty()) dataFolder = scratch.emplace().path;
        // The sink refers to this and to options, so both must outlive it. Driver passes its own
        // options member, which is declared before session and therefore destroyed after it.
        previousSink = Log::SetSink([this, &options](Log::Level level, std::string_view line) {
            const std::scoped_lock lock(mutex);
            if (level == Log::Level::Exception && !exception) exception = line;
            if (level == Log::Level::Info ? options.verbose : !options.quiet) fmt::print(stderr, "log: {}\n", line);
        });
    }

    ~Session() {
        Log::SetSink(previousSink);
        Time::SetCalendar({});
    }

    void ThrowLoggedException() {
        const std::scoped_lock lock(mutex);
        // The exchange empties the slot, so a logged exception is thrown once and the next one can
        // be recorded.
        if (exception) throw Failure("logged exception: " + *std::exchange(exception, std::nullopt));
    }

    std::filesystem::path dataFolder;

private:
    std::optional<ScratchFolder> scratch;
    Log::Sink previousSink;
    std::mutex mutex;
    std::optional<std::string> exception;
};

Driver::Driver(Options given) : options(std::move(given)), session(new Session(options)), random(options.seed) {
    SetDate(FirstDay);
    Launch();
}

// Any earlier application must be gone by now, as Quit sees to in Relaunch, because make_unique
// builds the new one before the old pointer is replaced. Input is reset before the game starts, so
// it does not begin with the last session's input.
void Driver::Launch() {
    application = std::make_unique<Application>(Application::Options{.title = Game::Title,
                                                                     .width = options.width,
                                                                     .height = options.height,
                                                                     .headless = !options.window,
                                                                     .dataFolder = session->dataFolder});
    Input::Reset();
    Start();
    Wait(LookInterval);
}

// Defined here because Session and Application are incomplete types in the header. Members are
// destroyed in reverse order, so the application shuts down while the session still watches the
// log.
Driver::~Driver() = default;

void Driver::Start() {
    if (options.scene.empty()) return Game::Start(options.seed);
    const auto xml = ReadFile(options.scene);
    if (!xml) throw Failure("cannot read " + options.scene.string());
    Game::RegisterComponents();
    Templates::InstantiateText(*xml);
}

// The application goes first, so an exception logged during its shutdown is thrown too. Step and
// Shot need a new Launch afterwards.
void Driver::Quit() {
    application.reset();
    session->ThrowLoggedException();
}

void Driver::HandOver() {
    // These frames bypass Step, so an exception logged here waits in the session for the next
    // check.
    application->Run();
}

void Driver::SetDate(Date date, int hour) {
    // std::tm counts months from 0 and years from 1900, so 15 June 2025 becomes tm_mon 5 and
    // tm_year 125. With tm_isdst at -1, mktime decides whether daylight saving time applies.
    std::tm local{
        .tm_hour = hour, .tm_mday = date.day, .tm_mon = date.month - 1, .tm_year = date.year - 1900, .tm_isdst = -1};
    Time::SetCalendar(std::mktime(&local));
}

void Driver::Step() {
    application->Step(FrameSeconds);
    if (options.window && options.drawEvery > 0 && Time::Frame() % options.drawEvery == 0) application->Draw();
    session->ThrowLoggedException();
}

void Driver::Wait(float seconds) {
    for (long frames = std::lround(seconds / FrameSeconds); frames > 0; --frames) Step();
}

bool Driver::WaitFor(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before any frame runs and then every 6 frames (0.1 s at 60 a
    // second), so one that already holds costs no time.
    for (const int last = Time::Frame() + static_cast<int>(seconds / FrameSeconds); !condition(); Wait(LookInterval)) {
        if (Time::Frame() < last) continue;
        // The save file is written in real time, which virtual time can outrun on a busy machine.
        ESaveSystem::Drain();
        Wait(LookInterval);
        return condition();
    }
    return true;
}

void Driver::Until(std::string_view target, float seconds) {
    if (WaitFor([&] { return IsVisible(target); }, seconds)) return;
    throw Failure(fmt::format("{} did not appear within {} s", target, seconds));
}

bool Driver::IsVisible(std::string_view target) const {
    const Sight sight;
    return std::ranges::any_of(sight.Find(target), [&](const Ref<Node>& node) { return sight.IsVisible(*node); });
}

void Driver::Expect(std::string_view target) const {
    if (!IsVisible(target)) throw Failure(fmt::format("{} is not visible", target));
}

void Driver::ExpectAbsent(std::string_view target) const {
    if (IsVisible(target)) throw Failure(fmt::format("{} is visible", target));
}

Sight::Aim Driver::AimAt(std::string_view target) {
    if (const auto place = ParsePair(target)) return {ToScreen(*place)};
    return AimAt(Sight().Find(target));
}

// The first candidate that can be tapped wins, so their order matters. If none can, the first
// problem met is reported.
Sight::Aim Driver::AimAt(const std::vector<Ref<Node>>& candidates) {
    const Sight sight;
    std::string problem;
    for (const Ref<Node>& node : candidates) {
        Sight::Aim aim = sight.AimAt(*node);
        if (!aim.point && node->GetInParents<ScrollView>()) {
            ScrollIntoView(*node);
            // Scrolling moves the nodes, so the earlier Sight no longer fits and a new one is
            // taken.
            aim = Sight().AimAt(*node);
        }
        if (aim.point) return aim;
        if (problem.empty()) problem = aim.problem;
    }
    return {{}, problem.empty() ? "is not there" : problem};
}

Vec2 Driver::AwaitAim(std::string_view name, const std::function<Sight::Aim()>& aim) {
    Sight::Aim last;
    if (WaitFor([&] { return (last = aim()).point.has_value(); }, TapPatience)) return *last.point;
    throw Failure(fmt::format("{} {}", name, last.problem));
}

Vec2 Driver::Locate(std::string_view target) {
    return AwaitAim(target, [&] { return AimAt(target); });
}

void Driver::Tap(Ref<Node> node) {
    // The node must be set at the call, since its path is read at once. Should it turn null while
    // frames pass, the empty list makes the failure say that it is not there.
    TapAt(AwaitAim(node->Path(), [&] { return AimAt(node ? std::vector{node} : std::vector<Ref<Node>>{}); }));
}

bool Driver::TryTap(std::string_view target) {
    const auto point = AimAt(target).point;
    if (point) TapAt(*point);
    return point.has_value();
}

void Driver::TapUntil(std::string_view target, std::string_view goal, float seconds) {
    const auto isReached = [&] {
        // Nothing is tapped if the goal is already visible. Looking again right after the tap
        // avoids a needless second one.
        if (!IsVisible(goal)) TryTap(target);
        return IsVisible(goal);
    };
    if (!WaitFor(isReached, seconds)) throw Failure(fmt::format("{} did not appear within {} s", goal, seconds));
}

void Driver::Reach(std::string_view goal, const std::vector<std::string>& targets) {
    const auto isReached = [&] {
        const Sight sight;
        return std::ranges::any_of(sight.Find(goal), [&](const Ref<Node>& node) { return sight.IsInFront(*node); });
    };
    // Each round taps at most one target, so names earlier in the list take priority. Then 0.3 s,
    // or 18 frames, pass before the next look.
    for (const float deadline = Time::Now() + JourneyPatience; !isReached(); Wait(JourneyPace)) {
        if (Time::Now() > deadline) throw Failure(fmt::format("{} was not reached within {} s", goal, JourneyPatience));
        for (const std::string& target : targets) {
            if (TryTap(target)) break;
        }
    }
}

// No frame passes between press and release, so a target on the move cannot slip away.
void Driver::TapAt(Vec2 screenPoint) {
    Input::MovePointer(screenPoint);
    Input::Press(Key::MouseLeft);
    Input::Release(Key::MouseLeft);
    Wait(2 * FrameSeconds);
}

// Unlike a tap, a drag may begin on something that is no control.
Vec2 Driver::PointOn(std::string_view target) const {
    if (const auto point = AimAt(target).point) return *point;
    // Expect throws unless Find has a visible node, so the list is not empty when front is called.
    Expect(target);
    return Sight().Find(target).front()->WorldRect().Center();
}

void Driver::Drag(std::string_view target, Vec2 offset) {
    DragFrom(PointOn(target), offset);
}

void Driver::DragFrom(Vec2 screenPoint, Vec2 offset) {
    // The offset is in reference pixels with y down, so it is added in that space and the sum
    // converted back.
    const Vec2 end = ToScreen(ToReference(screenPoint) + offset);
    Input::MovePointer(screenPoint);
    Input::Press(Key::MouseLeft);
    for (int frame = 1; frame <= DragFrames; ++frame) {
        Input::MovePointer(Lerp(screenPoint, end, static_cast<float>(frame) / DragFrames));
        Step();
    }
    Wait(0.4f);
    Input::Release(Key::MouseLeft);
    Step();
}

void Driver::Wheel(std::string_view target, float notches) {
    Input::MovePointer(PointOn(target));
    Input::TurnWheel({0, notches});
    Step();
}

void Driver::Type(std::string_view text) {
    if (!InputField::Focused()) throw Failure("no field has the focus");
    Input::TypeText(text);
    Step();
}

void Driver::PressKeys(const std::vector<Key>& keys) {
    for (const Key key : keys) Input::Press(key);
    // This frame lets the game see all the keys held at once; the one after the releases shows it
    // that they are up.
    Step();
    for (const Key key : keys) Input::Release(key);
    Step();
}

// All choices come from the generator seeded with options.seed, so adding, dropping or moving a
// draw changes what a given seed plays. The counts of the record are checked once, after the last
// move.
void Driver::Monkey(int moves) {
    // With nothing to tap for this long, the player would be stuck.
    constexpr int StuckMoves = 300;
    const auto below = [this](size_t limit) { return static_cast<float>(random() % limit); };
    const auto pairBelow = [&](Vec2 limit) {
        // Drawn in its own statement, because the order in which function arguments are evaluated
        // is unspecified and x and y could swap between compilers.
        const float x = below(static_cast<size_t>(limit.x));
        return Vec2(x, below(static_cast<size_t>(limit.y)));
    };
    int movesWithoutControls = 0;
    for (int move = 0; move < moves; ++move) {
        // The player comes back to what the last session saved.
        if (Platform::IsQuitRequested()) Relaunch();
        const auto tappables = Sight().Tappables();
        movesWithoutControls = tappables.empty() ? movesWithoutControls + 1 : 0;
        if (movesWithoutControls > StuckMoves) throw Failure("nothing could be tapped for a long time");
        const bool isBlind = tappables.empty() || below(20) == 0;
        const Vec2 point =
            isBlind ? ToScreen(pairBelow(Canvas::ReferenceSize)) : tappables[random() % tappables.size()].point;
        if (below(8) == 0) {
            DragFrom(point, pairBelow(Vec2(800)) - 400.0f);
        } else {
            TapAt(point);
        }
        if (InputField::Focused() && below(2) == 0) Type(std::to_string(random() % 1000));
        Wait(below(30) * FrameSeconds);
    }
    CheckCounts();
}

void Driver::Relaunch() {
    Quit();
    Launch();
    // Looked for only after Launch, when the game has started on this folder again.
    for (const auto& file : std::filesystem::directory_iterator(session->dataFolder)) {
        const std::string name = file.path().filename().string();
        if (name.starts_with(ESaveSystem::SaveFilePath + ".unreadable"))
            throw Failure("the save did not load: " + name);
    }
}

void Driver::CheckCounts() {
    const GlobalCacheData& record = GlobalCache::Data();
    const auto fail = [](std::string_view what) { throw Failure(fmt::format("{} fell below zero", what)); };
    if (record.DD() < 0) fail("the money");
    for (const SaveItemPtr& item : record.Items) {
        if (item->Number < 0) fail(item->ID);
    }
    for (const SaveEntityPtr& monster : record.Entitys()) {
        if (monster->Level < 1 || monster->Exp < 0 || monster->SP < 0 || monster->HPNow < 0) fail(monster->ID);
    }
}

void Driver::Shot(const std::filesystem::path& file) {
    if (file.is_relative() && options.shotFolder.empty()) return;
    // Joining an absolute path to the folder yields that path alone, so absolute shots work
    // without a shot folder.
    const std::filesystem::path path = options.shotFolder / file;
    std::filesystem::create_directories(path.parent_path());
    application->Screenshot(path);
    session->ThrowLoggedException();
}

}  // namespace playtest
