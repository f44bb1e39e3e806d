/*
 * Gathers counts while the game is played and turns them into a table and a summary. AddBattle
 * adds each fight both to the totals and to the open chapter, which CloseChapter moves into the
 * table when a boss is beaten. A chapter still open is therefore missing from the rows, though the
 * totals include its battles.
 */
#include "bot/Diary.h"

#include "bot/Atlas.h"
#include "bot/Judgement.h"
#include "data/GlobalCache.h"
#include "engine/core/Time.h"

namespace bot {

namespace {

constexpr int FirstWildBattles = 10;
// What a person needs on top of the bot's own time: to find a button, and to read a page of the story.
constexpr float TapSeconds = 1.5f, PageSeconds = 7;

std::string DescribeParty() {
    std::vector<std::string> members;
    for (const SaveEntityPtr& monster : Party()) members.push_back(fmt::format("{}{}", monster->ID, monster->Level));
    return fmt::format("{}", fmt::join(members, " "));
}

}  // namespace

bool Diary::IsBoss(const DataMapItem& stage) {
    return stage.IsNPC() && atlas::Map().GetNPC(stage.GetValue(0))->IsCustom;
}

void Diary::AddBattle(const DataMapItem& stage, bool isWon, float gameSeconds, bool isTraining) {
    ++battles;
    ++current.battles;
    defeats += !isWon;
    current.defeats += !isWon;
    current.training += isTraining;
    if (stage.IsEnemy()) {
        // The size is read before this battle is added, so the tenth battle sees 9 and can count,
        // while the eleventh sees 10 and cannot.
        firstWildWins += isWon && std::ssize(wildSeconds) < FirstWildBattles;
        wildSeconds.push_back(gameSeconds);
    }
    if (isVerbose) {
        fmt::print("{} {} Lv{}{}: {} in {:.0f} s; {}\n", stage.IsEnemy() ? "wild" : "duel", stage.ID,
                   atlas::LevelOf(stage), isTraining ? " (training)" : "", isWon ? "won" : "LOST", gameSeconds,
                   DescribeParty());
    }
    if (!IsBoss(stage)) return;
    // A lost try leaves the chapter open: two losses and then a win against a boss make 3 tries in
    // one row.
    ++current.tries;
    if (isWon) CloseChapter(stage);
}

void Diary::CloseChapter(const DataMapItem& boss) {
    current.boss = boss.ID;
    current.level = std::ranges::max(Party(), {}, &SaveEntity::Level)->Level;
    current.money = GlobalCache::Data().DD();
    // This is a running total, unlike the counts, which start at zero in each chapter.
    current.hours = Hours();
    current.party = DescribeParty();
    chapters.push_back(std::exchange(current, {}));
}

float Diary::Hours() const {
    // With 3300 seconds on the clock, 1200 taps add 1800 and 300 pages add 2100, which makes 2
    // hours.
    const float lingering = static_cast<float>(taps) * TapSeconds + static_cast<float>(pages) * PageSeconds;
    return (engine::Time::Now() + lingering) / 3600;
}

std::string Diary::Report() const {
    std::string report =
        "| boss | tries | battles | defeats | extra wild battles | level | money | hours | party |\n"
        "|---|---|---|---|---|---|---|---|---|\n";
    for (const Chapter& row : chapters) {
        report += fmt::format("| {} | {} | {} | {} | {} | {} | {} | {:.1f} | {} |\n", row.boss, row.tries, row.battles,
                              row.defeats, row.training, row.level, row.money, row.hours, row.party);
    }
    report += fmt::format("\n{} battles, {} defeats, about {:.1f} hours.", battles, defeats, Hours());
    if (wildSeconds.empty()) return report + "\n";

    std::vector<float> sorted = wildSeconds;
    std::ranges::sort(sorted);
    // The index is rounded down and stays in range for less than 100 percent: of 25 battles it
    // picks 2, 12 and 22 for 10, 50 and 90.
    const auto percentile = [&](size_t percent) { return sorted[sorted.size() * percent / 100]; };
    return report + fmt::format(
                        " Won {} of the first {} wild battles; the median one took {:.0f} s, "
                        "four in five {:.0f} to {:.0f} s.\n",
                        firstWildWins, std::min<size_t>(FirstWildBattles, sorted.size()), percentile(50),
                        percentile(10), percentile(90));
}

}  // namespace bot
