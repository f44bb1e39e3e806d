// playtest: runs a script against the whole game without a display. See docs/playtest.md.
#include <fmt/format.h>

#include <fstream>
#include <iostream>

#include "playtest/CommandLine.h"
#include "playtest/Script.h"

namespace {

using playtest::CommandLine;
using playtest::Driver;
using playtest::Failure;

constexpr const char* Usage =
    "usage: playtest [--seed N] [--size WxH] [--data-dir DIR] [--shots DIR] [--scene FILE] [--window] [--verbose] "
    "[SCRIPT]";

// An empty script means that the steps come from standard input.
struct Request {
    Driver::Options options;
    std::string script;
};

// Takes exactly two parts around a lowercase x: "800x600" gives width 800 and height 600, while
// "800" alone is refused.
void ReadSize(std::string_view text, Driver::Options& options) {
    const auto sides = engine::Split(text, 'x');
    if (sides.size() != 2) throw Failure(fmt::format("'{}' is not WxH", text));
    options.width = CommandLine::WholeNumber(sides[0], 1);
    options.height = CommandLine::WholeNumber(sides[1], 1);
}

// Options and the script may come in any order, and a repeated --scene or --data-dir replaces the
// earlier one.
Request Parse(CommandLine words) {
    Request request;
    while (const auto word = words.Next()) {
        if (word == "--seed") {
            request.options.seed = words.Number(0);
        } else if (word == "--size") {
            ReadSize(words.Value(), request.options);
        } else if (word == "--data-dir") {
            request.options.dataFolder = words.Value();
        } else if (word == "--shots") {
            request.options.shotFolder = words.Value();
        } else if (word == "--scene") {
            request.options.scene = words.Value();
        } else if (word == "--window") {
            request.options.window = true;
        } else if (word == "--verbose") {
            // Must stay below the known options, since it refuses every other word with a leading
            // dash. It also refuses a second script: in "a.txt b.txt", b.txt fails because a.txt
            // is already set.
            request.options.verbose = true;
        } else if (word->starts_with('-') || !request.script.empty()) {
            throw Failure(fmt::format("unknown argument {}\n{}", *word, Usage));
        } else {
            request.script = *word;
        }
    }
    return request;
}

void Play(const Request& request) {
    std::ifstream file(request.script);
    // With no script named the stream never opens, so only a named one counts as unreadable.
    // Checked before the driver is built.
    if (!request.script.empty() && !file) throw Failure("cannot read " + request.script);

    Driver driver(request.options);
    playtest::Script script(driver);
    request.script.empty() ? script.Run(std::cin, "input") : script.Run(file, request.script);
    // Reached only if the script ran to its end; a Failure skips both the handover and Quit.
    if (request.options.window) driver.HandOver();
    driver.Quit();
}

}  // namespace

// The exit status tells a calling shell the outcome: 0 for a finished run, 1 for bad arguments or
// a failed step.
int main(int argc, char** argv) {
    try {
        Play(Parse({argc, argv}));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
