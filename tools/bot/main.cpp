// bot: plays the whole adventure by taps and reports how it went. See docs/balance.md.
#include <fmt/format.h>

#include "bot/Journey.h"
#include "playtest/CommandLine.h"

namespace {

using playtest::Failure;

constexpr const char* Usage =
    "usage: bot [--starter 0|1|2] [--seed N] [--stop-at BOSS] [--data-dir DIR] [--battles] [--window]";
// Twice a second of game time, which shows every screen that the bot stays on long enough to read.
constexpr int DrawEvery = 30;

struct Options {
    playtest::Driver::Options driver;
    // Counted from 0, so without --starter the second of the three is taken.
    int starter = 1;
    std::string stopAt;
    bool listsBattles = false;
};

Options Parse(playtest::CommandLine line) {
    Options options;
    while (const auto word = line.Next()) {
        if (word == "--starter") {
            options.starter = line.Number(0);
        } else if (word == "--seed") {
            options.driver.seed = line.Number(0);
        } else if (word == "--stop-at") {
            options.stopAt = line.Value();
        } else if (word == "--data-dir") {
            options.driver.dataFolder = line.Value();
        } else if (word == "--battles") {
            options.listsBattles = true;
        } else if (word == "--window") {
            options.driver.window = true;
            // Set only along with a window; otherwise the driver's own default stands.
            options.driver.drawEvery = DrawEvery;
        } else {
            throw Failure(fmt::format("unknown argument {}\n{}", *word, Usage));
        }
    }
    return options;
}

void Play(const Options& options) {
    // The journey keeps references to the driver and the diary, so both must be built before it
    // and outlive it.
    playtest::Driver driver(options.driver);
    bot::Diary diary(options.listsBattles);
    bot::Journey journey(driver, diary);
    try {
        journey.Begin(options.starter);
        journey.Play(options.stopAt);
    } catch (const std::exception& error) {
        // Caught here, while the driver and the diary still exist, so that the message can tell
        // what was on the screen and how far the run had come.
        throw Failure(fmt::format("{}{}{}", playtest::Sight().Describe(), diary.Report(), error.what()));
    }
    fmt::print("{}", diary.Report());
    // Reached only after a run that ended as planned; a failure leaves by the exception above.
    driver.Quit();
}

}  // namespace

// Bad arguments and failed runs end alike, with the message on stderr and exit code 1. A finished
// run prints its report to stdout and gives 0.
int main(int argc, char** argv) {
    try {
        Play(Parse({argc, argv}));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
