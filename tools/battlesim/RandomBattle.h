// One battle drawn from the game's own records by a seed: its kind, its stage, the teams, and a player who gives
// every sort of order at random. Consecutive seeds take the four kinds in turn and work through all the skills.
#pragma once

#include <set>

#include "battlesim/ScreenlessBattle.h"

class RandomBattle {
public:
    struct Report {
        LevelType Kind = LevelType::Combat;
        GameStateType Outcome = GameStateType::None;
        int Steps = 0;
        std::string Survivors;  // each monster's level, HP and experience at the end
        std::set<std::string> SkillsUsed;
        std::vector<std::string> Errors, Warnings;

        bool IsSound() const { return Outcome != GameStateType::None && Errors.empty(); }
        // The same for two runs that went the same way.
        std::string Summary() const;
    };

    explicit RandomBattle(int seed);
    // Plays on for at most this many seconds. Can be called again while the outcome is open.
    const Report& Play(float seconds = 900);
    void Screenshot(const std::filesystem::path& file) { battle.Screenshot(file); }

private:
    SaveEntityList NewTeam(int level);
    void StartStage(LevelType kind);
    void StartRealm();
    void Watch();
    static void GiveOrder();

    ScreenlessBattle battle;
    Report report;
    int nextSkill;
    int frames = 0;
};
