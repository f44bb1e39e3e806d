// playtest: runs a script against the whole game without a display. See docs/playtest.md.
#include <fmt/format.h>

#include <fstream>
#include <iostream>

#include "playtest/Script.h"

namespace {

using playtest::Driver;
using playtest::Failure;

constexpr const char* Usage =
    "usage: playtest [--seed N] [--size WxH] [--data-dir DIR] [--shots DIR] [--scene FILE] [--window] [--verbose] "
    "[SCRIPT]";

struct CommandLine {
    Driver::Options options;
    std::string script;
};

int WholeNumber(std::string_view text, int least) {
    const auto number = engine::ParseInt(text);
    if (!number || *number < least) throw Failure(fmt::format("'{}' is not a number from {} up", text, least));
    return *number;
}

void ReadSize(std::string_view text, Driver::Options& options) {
    const auto sides = engine::Split(text, 'x');
    if (sides.size() != 2) throw Failure(fmt::format("'{}' is not WxH", text));
    options.width = WholeNumber(sides[0], 1);
    options.height = WholeNumber(sides[1], 1);
}

CommandLine Parse(const std::vector<std::string>& words) {
    CommandLine line;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        const auto value = [&] {
            if (++i == words.size()) throw Failure(word + " needs a value");
            return words[i];
        };
        if (word == "--seed") {
            line.options.seed = WholeNumber(value(), 0);
        } else if (word == "--size") {
            ReadSize(value(), line.options);
        } else if (word == "--data-dir") {
            line.options.dataFolder = value();
        } else if (word == "--shots") {
            line.options.shotFolder = value();
        } else if (word == "--scene") {
            line.options.scene = value();
        } else if (word == "--window") {
            line.options.window = true;
        } else if (word == "--verbose") {
            line.options.verbose = true;
        } else if (word.starts_with('-') || !line.script.empty()) {
            throw Failure(fmt::format("unknown argument {}\n{}", word, Usage));
        } else {
            line.script = word;
        }
    }
    return line;
}

void Play(const CommandLine& line) {
    std::ifstream file(line.script);
    if (!line.script.empty() && !file) throw Failure("cannot read " + line.script);

    Driver driver(line.options);
    playtest::Script script(driver);
    line.script.empty() ? script.Run(std::cin, "input") : script.Run(file, line.script);
    if (line.options.window) driver.HandOver();
    driver.Quit();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        Play(Parse({argv + 1, argv + argc}));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
