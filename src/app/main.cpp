#include <fmt/format.h>

#include <span>
#include <stdexcept>

#include "app/Game.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "engine/resources/Templates.h"

namespace {

constexpr const char* Usage = "usage: gourdbound [--size WIDTHxHEIGHT] [--data-dir FOLDER] [--verbose]";

struct CommandLine {
    engine::Application::Options options{.title = Game::Title, .icon = "UI/Sprite/AppIcon"};
    bool isVerbose = false;
    bool wantsHelp = false;
};

void ReadSize(std::string_view text, engine::Application::Options& options) {
    const auto sides = engine::Split(text, 'x');
    options.width = engine::ParseInt(sides.front()).value_or(0);
    options.height = engine::ParseInt(sides.back()).value_or(0);
    if (sides.size() != 2 || options.width <= 0 || options.height <= 0) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a size such as 1280x720", text));
    }
}

CommandLine Read(std::span<char*> arguments) {
    CommandLine line;
    for (size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view option = arguments[i];
        const auto value = [&] {
            if (++i == arguments.size()) throw std::invalid_argument(fmt::format("{} needs a value", option));
            return arguments[i];
        };
        if (option == "--size") {
            ReadSize(value(), line.options);
        } else if (option == "--data-dir") {
            line.options.dataFolder = value();
        } else if (option == "--verbose") {
            line.isVerbose = true;
        } else if (option == "--help") {
            line.wantsHelp = true;
        } else {
            throw std::invalid_argument(fmt::format("unknown option {}; {}", option, Usage));
        }
    }
    return line;
}

void HideInfoLines() {
    using engine::Log;
    const Log::Sink print = Log::SetSink(nullptr);
    Log::SetSink([print](Log::Level level, std::string_view line) {
        if (level != Log::Level::Info) print(level, line);
    });
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const CommandLine line = Read({argv, static_cast<size_t>(argc)});
        if (line.wantsHelp) {
            fmt::print("{}\n", Usage);
            return 0;
        }
        if (!line.isVerbose) HideInfoLines();

        engine::Application application(line.options);
        Game::Start();
        // Without its first scene the game could only show an empty window.
        engine::Templates::Check("Scenes/StartGame");
        application.Run();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "gourdbound: {}\n", error.what());
        return 1;
    }
}
