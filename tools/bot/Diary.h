// The figures of one play-through, by which the game's balance is judged: one row for each boss, and a summary.
#pragma once

#include <string>
#include <vector>

struct DataMapItem;

namespace bot {

class Diary {
public:
    // The story's bosses are the trainers who bring template monsters.
    static bool IsBoss(const DataMapItem& stage);

    explicit Diary(bool isVerbose) : isVerbose(isVerbose) {}

    // `isTraining`: sought out in order to grow stronger, rather than met on the way.
    void AddBattle(const DataMapItem& stage, bool isWon, float gameSeconds, bool isTraining);
    void AddTap() { ++taps; }
    void AddPage() { ++pages; }

    int Battles() const { return battles; }
    // As Markdown.
    std::string Report() const;

private:
    // From one boss's defeat to the next's.
    struct Chapter {
        std::string boss;
        int tries = 0, battles = 0, defeats = 0, training = 0;
        int level = 0, money = 0;
        float hours = 0;
        std::string party;
    };

    void CloseChapter(const DataMapItem& boss);
    float Hours() const;

    bool isVerbose;
    std::vector<Chapter> chapters;
    Chapter current;
    std::vector<float> wildSeconds;
    int battles = 0, defeats = 0, firstWildWins = 0;
    int taps = 0, pages = 0;
};

}  // namespace bot
