// content-check [ASSETS_DIR]: prints a line for each thing that is wrong with the game's content, and fails if there is
// any. It checks the built assets unless it is given another folder, baked or not.
#include "app/Game.h"
#include "content-check/Rules.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"

using engine::Log;
using engine::Resources;

namespace {

void CheckEverything(const Report& report, const char* folder) {
    // Starting on the built assets supplies the font, and the sizes of pictures that `folder` has not baked.
    const engine::Application application({.headless = true});
    if (folder) Resources::SetRoot(folder);
    Game::RegisterComponents();
    DataSystem::Load();
    for (const auto rules : {CheckSpecies, CheckTalents, CheckSkills, CheckItems, CheckMaps, CheckRealms, CheckPlots,
                             CheckProgress, CheckAssets, CheckBattleTemplates}) {
        report.Run(rules);
    }
    CheckGlyphs(report, Resources::Root());
    CheckGlyphs(report, GAME_SOURCE_DIR);
}

// Log lines carry the colour of the in-game console.
std::string WithoutColor(std::string line) {
    for (const std::string_view tag : {"<color=red>", "</color>"}) {
        if (const size_t at = line.find(tag); at != std::string::npos) line.erase(at, tag.size());
    }
    std::ranges::replace(line, '\n', ' ');
    return std::string(engine::Trim(line));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2) {
        fmt::print(stderr, "usage: content-check [ASSETS_DIR]\n");
        return 2;
    }
    std::vector<std::string> lines;
    const Report report(lines);
    // Malformed files, missing pictures and unreadable columns are logged as the game meets them.
    const Log::Sink previous = Log::SetSink([&](Log::Level level, std::string_view line) {
        if (level != Log::Level::Info) report.Fail(WithoutColor(std::string(line)));
    });
    report.Run([&](const Report& at) { CheckEverything(at, argc == 2 ? argv[1] : nullptr); });
    Log::SetSink(previous);

    for (const std::string& line : lines) fmt::print("{}\n", line);
    if (!lines.empty()) return 1;
    fmt::print("The content is sound: {} species, {} skills, {} items, {} maps.\n", DataSystem::DictEntity().Count(),
               DataSystem::DictSkill().Count(), DataSystem::DictItem().Count(), DataSystem::DictMap().Count());
    return 0;
}
