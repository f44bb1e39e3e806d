// The arguments of a tool that plays the game, read from left to right. A missing or unfit value is a Failure.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace playtest {

class CommandLine {
public:
    CommandLine(int argc, char** argv) : words(argv + 1, argv + argc) {}

    std::optional<std::string> Next();
    // What follows the option that was read last.
    std::string Value();
    int Number(int least) { return WholeNumber(Value(), least); }

    static int WholeNumber(std::string_view text, int least);

private:
    std::vector<std::string> words;
    size_t read = 0;
};

}  // namespace playtest
