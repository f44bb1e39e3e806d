// The real battle scene with no screens over it, on virtual time, for tests, benchmarks and balancing.
// It begins as a started game with an empty party: fill in GlobalCache::Data(), then call one Start operation.
// Only one can exist at a time, and it never touches the player's own save.
#pragma once

#include <filesystem>

#include "common/ScratchFolder.h"
#include "data/Enums.h"
#include "data/Fwd.h"
#include "engine/platform/Application.h"
#include "frame/Prelude.h"

class ScreenlessBattle {
public:
    static constexpr float FrameSeconds = 1.0f / 60;

    // An empty `assets` means the game's own.
    explicit ScreenlessBattle(std::uint64_t seed, const std::filesystem::path& assets = {});
    ~ScreenlessBattle();

    // All but the arena are fought by the party. Its first monster is still in its gourd when they return.
    void SetParty(const SaveEntityList& party);
    // A wild or a trainer battle, whichever the stage is.
    void StartStage(const std::string& map, const std::string& stage);
    void StartArena(SaveEntityList teamA, SaveEntityList teamB, bool isAuto);
    // One of the realm's battle options, by its ID.
    void StartRealm(const std::string& realm, const std::string& option);
    // A wild battle with nobody on the other side yet.
    void StartEmpty();

    void Step() { application.Step(FrameSeconds); }
    void Run(float seconds);
    // False if `limit` seconds passed first. `isDone` is asked before every frame.
    bool RunUntil(const std::function<bool()>& isDone, float limit);
    // None if the battle was still open after `limit` seconds.
    GameStateType RunToOutcome(float limit);
    static GameStateType Outcome();
    void Screenshot(const std::filesystem::path& file) { application.Screenshot(file); }

    // What has been logged since the battle began: errors and exceptions, and warnings.
    std::vector<std::string> Errors, Warnings;

private:
    void Start(LevelType kind);

    ScratchFolder folder;
    engine::Application application;
    engine::Log::Sink previousSink;
};
