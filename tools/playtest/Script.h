// Runs a play-through written as one command a line; docs/playtest.md lists the commands. More can be added.
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <string>

#include "playtest/Driver.h"

namespace playtest {

// The rest of a command's line, read from left to right. Asking for what is missing throws a Failure.
class Arguments {
public:
    explicit Arguments(std::string_view line) : rest(line) {}

    // Up to the next space, or a whole quoted text with its quotes.
    std::string Word();
    float Number();
    float NumberOr(float fallback) { return IsEmpty() ? fallback : Number(); }
    // All that is left, as it stands.
    std::string Rest();
    // Nothing but a comment is left.
    bool IsEmpty() const;

private:
    std::string_view rest;
};

class Script {
public:
    using Command = std::function<void(Arguments&)>;

    explicit Script(Driver& driver);

    void Add(std::string name, Command command) { commands[std::move(name)] = std::move(command); }
    void RunLine(std::string_view line);
    // The Failure that it throws names the line and tells what was on the screen.
    void Run(std::istream& lines, std::string_view name);

private:
    void AddPointerCommands();
    // The rest of the line, with the names of lists replaced by their targets.
    std::vector<std::string> ReadTargets(Arguments& arguments) const;
    void AddKeyboardCommands();
    void AddWatchingCommands();

    Driver& driver;
    std::map<std::string, Command> commands;
    std::map<std::string, std::vector<std::string>> targetLists;
};

}  // namespace playtest
