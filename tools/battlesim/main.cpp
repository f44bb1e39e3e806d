// battlesim [COUNT [FIRST_SEED [PICTURE_FOLDER]]] plays seeded battles from the game's own records, each one twice,
// and fails if one does not end, logs an error or goes differently the second time. Given a folder, it also takes a
// picture of every second of each battle.
#include <fmt/ranges.h>

#include "battlesim/RandomBattle.h"
#include "data/DataSystem.h"

namespace {

// One picture is taken for each second, so at most the first two minutes of a battle are
// photographed.
constexpr int MaxPictures = 120;

int Number(const std::string& argument) {
    size_t used = 0;
    const int number = std::stoi(argument, &used);
    // stoi stops at the first character that is no digit and would take "12x" as 12; comparing the
    // length read with the whole refuses that. Empty text makes stoi throw the same exception
    // itself.
    if (used != argument.size() || number < 0) throw std::invalid_argument(argument);
    return number;
}

RandomBattle::Report Play(int seed) {
    // The report is copied out before the temporary battle is destroyed at the end of the
    // statement. The caller can then build the next one, as only one may exist at a time.
    return RandomBattle(seed).Play();
}

void Photograph(int seed, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    RandomBattle battle(seed);
    // The condition itself plays the next second, so the second in which the battle ends gets no
    // picture. Numbers are padded, as in "7-012.png", to keep a seed's pictures in order by name.
    for (int second = 1; second <= MaxPictures && battle.Play(1).Outcome == GameStateType::None; ++second) {
        battle.Screenshot(folder / fmt::format("{}-{:03}.png", seed, second));
    }
}

int Run(const std::vector<std::string>& arguments) {
    const int count = !arguments.empty() ? Number(arguments[0]) : 500;
    const int first = arguments.size() > 1 ? Number(arguments[1]) : 0;
    std::map<std::string, int> outcomes;
    std::set<std::string> skillsUsed, warnings;
    int failures = 0;
    for (int seed = first; seed < first + count; ++seed) {
        RandomBattle::Report report = Play(seed);
        // Compares kind, outcome, steps and the monsters' final state. A difference is added to
        // the errors, which makes IsSound false and the seed a failure.
        if (const auto again = Play(seed).Summary(); again != report.Summary()) {
            report.Errors.push_back("the second run gave " + again);
        }
        if (arguments.size() > 2) Photograph(seed, arguments[2]);
        ++outcomes[EnumName(report.Kind) + " " + EnumName(report.Outcome)];
        // Moves the new IDs out of the report, so its own set is not complete after this.
        skillsUsed.merge(report.SkillsUsed);
        warnings.insert(report.Warnings.begin(), report.Warnings.end());
        if (report.IsSound()) continue;
        ++failures;
        fmt::print("seed {}: {}\n", seed, report.Summary());
        // The set prints a message once, however often it was logged.
        for (const std::string& problem : std::set(report.Errors.begin(), report.Errors.end())) {
            fmt::print("  {}\n", problem);
        }
    }

    for (const std::string& warning : warnings) fmt::print("warning: {}\n", warning);
    for (const auto& [outcome, times] : outcomes) fmt::print("{:5} {}\n", times, outcome);
    // Starts from all the skills and strikes out those seen in use, leaving the ones these seeds
    // did not reach.
    std::vector<std::string> unused = DataSystem::DictSkill().Keys();
    std::erase_if(unused, [&](const std::string& id) { return skillsUsed.contains(id); });
    fmt::print("{} skills used, {} not: {}\n", skillsUsed.size(), unused.size(), fmt::join(unused, " "));
    fmt::print("{} of {} battles failed\n", failures, count);
    // 1 means that a battle failed; main answers 2 if the arguments are wrong or an exception
    // stopped the run.
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run({argv + 1, argv + argc});
    } catch (const std::invalid_argument&) {
        fmt::print(stderr, "usage: battlesim [COUNT [FIRST_SEED [PICTURE_FOLDER]]]\n");
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "battlesim: {}\n", error.what());
        return 2;
    }
}
