/*
 * Reads the command line, opens the application, starts the game on its first scene and runs it
 * until it ends. Anything that fails on the way is thrown as an exception, and main passes it to
 * Refuse, which reports it and gives the exit code 1. The type of the exception matters: ReasonOf
 * uses it to pick the cause and remedy shown to the player, while the exception's own text goes to
 * stderr.
 */
#include <fmt/format.h>

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/Game.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/ErrorBox.h"
#include "engine/resources/Templates.h"

namespace {

constexpr const char* Usage = "usage: gourdbound [--size WIDTHxHEIGHT] [--data-dir FOLDER] [--verbose]";

// What --help adds below the usage line.
std::string Help() {
    // Default options, so the size in the help text follows the defaults in Application.
    const engine::Application::Options defaults;
    return fmt::format(
        "  --size WIDTHxHEIGHT  open the window at that size (default {}x{})\n"
        "  --data-dir FOLDER    keep the save in FOLDER (default the data folder)\n"
        "  --verbose            also log what the game does (default off: only faults)\n"
        "  -h, --help           show this help and quit\n"
        "The save is gourdbd.saved in the data folder: ~/.local/share/gourdbound, or\n"
        "$XDG_DATA_HOME/gourdbound when XDG_DATA_HOME is set.\n",
        defaults.width, defaults.height);
}

// The command line could not be read.
class BadCommandLine : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

struct CommandLine {
    engine::Application::Options options{.title = Game::Title, .icon = "UI/Sprite/AppIcon"};
    bool isVerbose = false;
    bool wantsHelp = false;
};

// "1280x720" splits into two sides. A side that is no number becomes 0 and is refused with the
// sizes below 1. A lone "1280" is both front and back, so it takes the count of sides to refuse
// it.
void ReadSize(std::string_view text, engine::Application::Options& options) {
    const auto sides = engine::Split(text, 'x');
    options.width = engine::ParseInt(sides.front()).value_or(0);
    options.height = engine::ParseInt(sides.back()).value_or(0);
    if (sides.size() != 2 || options.width <= 0 || options.height <= 0) {
        throw BadCommandLine(fmt::format("\"{}\" is not a size such as 1280x720", text));
    }
}

CommandLine Read(std::span<char*> arguments) {
    CommandLine line;
    // Starts at 1, since the first argument is the program's own name.
    for (size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view option = arguments[i];
        // Moves i on to the value, so the loop then continues behind it: with --size at 1, the
        // value is read at 2 and the next option at 3.
        const auto value = [&] {
            if (++i == arguments.size()) throw BadCommandLine(fmt::format("{} needs a value", option));
            return arguments[i];
        };
        if (option == "--size") {
            ReadSize(value(), line.options);
        } else if (option == "--data-dir") {
            line.options.dataFolder = value();
        } else if (option == "--verbose") {
            line.isVerbose = true;
        } else if (option == "--help" || option == "-h") {
            line.wantsHelp = true;
        } else {
            throw BadCommandLine(fmt::format("unknown option {}; {}", option, Usage));
        }
    }
    return line;
}

void HideInfoLines() {
    using engine::Log;
    // SetSink hands back the sink it replaces. It is swapped out first to get hold of it, and then
    // wrapped by one that drops the Info lines.
    const Log::Sink print = Log::SetSink(nullptr);
    Log::SetSink([print](Log::Level level, std::string_view line) {
        if (level != Log::Level::Info) print(level, line);
    });
}

class BrokenStartScene : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Without its first scene the game could only show an empty window, and the game reads it as it starts.
void StartOnFirstScene() {
    try {
        Game::Start();
        // Checked after Start, which has registered the components that the scene may use, and
        // before Run, so a broken scene is reported instead of shown.
        engine::Templates::Check("Scenes/StartGame");
    } catch (const std::exception& error) {
        throw BrokenStartScene(error.what());
    }
}

// A failed start in the player's words: the cause, where the game knows it, and what may mend it.
struct Reason {
    std::string_view cause, remedy;
};

// An exception of another type, such as one thrown while the game runs, gives an empty Reason, and
// Refuse then leaves out cause and remedy.
Reason ReasonOf(const std::exception& error) {
    using Fault = engine::Application::Fault;
    // A dynamic_cast of a pointer gives null when the type does not match, so the types can be
    // tried in turn.
    if (dynamic_cast<const BadCommandLine*>(&error)) return {"命令行参数有误", "请检查启动游戏的命令。"};
    if (dynamic_cast<const BrokenStartScene*>(&error)) return {"开始场景已损坏", "请重新安装游戏。"};
    const auto* start = dynamic_cast<const engine::Application::StartError*>(&error);
    if (!start) return {};
    switch (start->fault) {
        case Fault::Assets: return {"找不到游戏的资源文件夹", "请重新安装游戏。"};
        case Fault::Font: return {"无法读取游戏的字体", "请重新安装游戏。"};
        case Fault::DataFolder: return {"无法建立存档文件夹", "请确认它的位置没有同名的文件，并且可以写入。"};
        case Fault::Display: return {"无法打开游戏窗口", ""};
    }
    return {};
}

// Says why the game cannot start on stderr, in Chinese too where it knows the cause, and in a box on the desktop,
// since a start from the desktop's menu has no terminal to show that line.
int Refuse(const std::exception& error) {
    const Reason reason = ReasonOf(error);
    const std::string line = fmt::format("gourdbound: {}", error.what());
    fmt::print(stderr, "{}{}\n", line, reason.cause.empty() ? "" : fmt::format("（{}）", reason.cause));
    std::string message = fmt::format("{}无法启动", Game::Title);
    message += reason.cause.empty() ? "。" : fmt::format("：{}。", reason.cause);
    // Fault::Display has a cause and no remedy, so its message stays on one line.
    if (!reason.remedy.empty()) message += fmt::format("\n{}", reason.remedy);
    engine::ShowErrorBox(Game::Title, message, line);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const CommandLine line = Read({argv, static_cast<size_t>(argc)});
        // Help is answered before an Application exists, so it needs no window.
        if (line.wantsHelp) {
            fmt::print("{}\n{}", Usage, Help());
            return 0;
        }
        // Has to come before the Application is made, or the Info lines of its start would still
        // be printed.
        if (!line.isVerbose) HideInfoLines();

        engine::Application application(line.options);
        StartOnFirstScene();
        application.Run();
        return 0;
    } catch (const std::exception& error) {
        // The Application was local to the try block, so it is already destroyed when the error
        // box opens.
        return Refuse(error);
    }
}
