/*
 * Reads text lines and turns each into a call on the Driver. The constructor fills a table of
 * named commands; RunLine looks up the first word there and hands the command an Arguments object,
 * from which it takes its words in order. What a command leaves unread is an error. Run does this
 * for a whole stream and stops at the first failure, adding the place in the script and a
 * description of the screen.
 */
#include "playtest/Script.h"

#include <fmt/format.h>

#include <istream>

#include "data/Json.h"
#include "data/save/ESaveSystem.h"
#include "engine/platform/Platform.h"
#include "world/settings/CommandConsole.h"

namespace playtest {

using namespace engine;

namespace {

template <class T>
T Required(std::optional<T> value, std::string_view text, std::string_view expected) {
    if (!value) throw Failure(fmt::format("'{}' is not {}", text, expected));
    return *value;
}

Date ParseDate(std::string_view text) {
    std::vector<int> numbers;
    // "2025-06-15" becomes 2025, 6 and 15. A part that is no integer fails here, before the number
    // of parts is checked.
    for (const std::string& part : Split(text, '-')) numbers.push_back(Required(ParseInt(part), text, "a date"));
    if (numbers.size() != 3) throw Failure(fmt::format("'{}' is not YYYY-MM-DD", text));
    return {numbers[0], numbers[1], numbers[2]};
}

std::string Unquoted(const std::string& word) {
    // The size test keeps a lone quote character from counting as both the opening and the closing
    // one.
    return word.size() >= 2 && word.front() == '"' && word.back() == '"' ? word.substr(1, word.size() - 2) : word;
}

// A field of the save record as JSON, a text without its quotes.
std::string SavedField(const std::string& key) {
    const Json::Value record = Json::Value::parse(ESaveSystem::RecordJson());
    const auto field = record.find(key);
    if (field == record.end()) throw Failure("the save record has no field " + key);
    // Values that are not strings become their JSON text, so the number 5 is compared as "5" and a
    // boolean as "true".
    return field->is_string() ? field->get<std::string>() : field->dump();
}

}  // namespace

std::string Arguments::Word() {
    if (IsEmpty()) throw Failure("an argument is missing");
    rest = Trim(rest);
    const bool isQuoted = rest.front() == '"';
    // For "Buy now" in quotes the closing quote is at 8, and adding isQuoted takes 9 characters,
    // quotes included. They stay because Sight tells a text from a path by them. An unquoted word
    // ends at a space or at the end of the line, so npos can only mean an open quote.
    const size_t end = isQuoted ? rest.find('"', 1) : std::min(rest.find(' '), rest.size());
    if (end == rest.npos) throw Failure("a quote is not closed");
    const std::string word(rest.substr(0, end + isQuoted));
    rest.remove_prefix(word.size());
    return word;
}

float Arguments::Number() {
    const std::string word = Word();
    return Required(ParseFloat(word), word, "a number");
}

std::string Arguments::Rest() {
    // Leaves nothing behind, so the check for surplus arguments in RunLine passes. A '#' in this
    // text is kept and starts no comment.
    return std::string(Trim(std::exchange(rest, {})));
}

bool Arguments::IsEmpty() const {
    // A '#' begins a comment only where a word would start, so "A#1" is still one word.
    return Trim(rest).empty() || Trim(rest).front() == '#';
}

Script::Script(Driver& driver) : driver(driver) {
    AddPointerCommands();
    AddKeyboardCommands();
    AddWatchingCommands();
    Add("console", [&driver](Arguments& arguments) {
        CommandConsole::Run(arguments.Rest());
        driver.Step();
    });
}

// The commands capture this, so a Script has to stay at its address for as long as they can run.
void Script::AddPointerCommands() {
    Add("tap", [this](Arguments& arguments) { driver.Tap(arguments.Word()); });
    Add("tap?", [this](Arguments& arguments) { driver.TryTap(arguments.Word()); });
    Add("tap-until", [this](Arguments& arguments) {
        // Declarators are initialized from left to right, so the target is read before the goal.
        // As two arguments of one call their order would be unspecified.
        const std::string target = arguments.Word(), goal = arguments.Word();
        driver.TapUntil(target, goal, arguments.NumberOr(Driver::DefaultPatience));
    });
    Add("targets", [this](Arguments& arguments) {
        const std::string name = arguments.Word();
        // The right side is evaluated before the entry is created. A list can thus build on its
        // old content: after "targets a X", the line "targets a a Y" stores X and Y.
        targetLists[name] = ReadTargets(arguments);
    });
    Add("reach", [this](Arguments& arguments) {
        const std::string goal = arguments.Word();
        driver.Reach(goal, ReadTargets(arguments));
    });
    Add("drag", [this](Arguments& arguments) {
        const std::string target = arguments.Word(), offset = arguments.Word();
        driver.Drag(target, Required(ParsePair(offset), offset, "DX,DY"));
    });
    Add("wheel", [this](Arguments& arguments) {
        const std::string target = arguments.Word();
        driver.Wheel(target, arguments.Number());
    });
    Add("monkey", [this](Arguments& arguments) { driver.Monkey(static_cast<int>(arguments.Number())); });
}

std::vector<std::string> Script::ReadTargets(Arguments& arguments) const {
    std::vector<std::string> targets;
    while (!arguments.IsEmpty()) {
        const std::string word = arguments.Word();
        const auto list = targetLists.find(word);
        // Lists are expanded when read and keep their order, which Reach uses as priority. With
        // popups standing for Ok and Close, "popups Play" gives Ok, Close, Play.
        std::ranges::copy(list == targetLists.end() ? std::vector{word} : list->second, std::back_inserter(targets));
    }
    return targets;
}

void Script::AddKeyboardCommands() {
    Add("type", [this](Arguments& arguments) { driver.Type(arguments.Rest()); });
    Add("key", [this](Arguments& arguments) {
        std::vector<Key> keys;
        for (const std::string& name : Split(arguments.Word(), '+')) {
            keys.push_back(Required(EnumFromName<Key>(name), name, "a key"));
        }
        driver.PressKeys(keys);
    });
    // Types the clipboard's text without pressing any keys, so a field must have the focus, as for
    // type.
    Add("paste", [this](Arguments&) { driver.Type(Platform::Clipboard()); });
    Add("clipboard", [](Arguments& arguments) {
        if (arguments.IsEmpty()) return fmt::print("{}\n", Platform::Clipboard());
        Platform::SetClipboard(arguments.Rest());
    });
}

void Script::AddWatchingCommands() {
    Add("wait", [this](Arguments& arguments) { driver.Wait(arguments.Number()); });
    Add("until", [this](Arguments& arguments) {
        const std::string target = arguments.Word();
        driver.Until(target, arguments.NumberOr(Driver::DefaultPatience));
    });
    Add("expect", [this](Arguments& arguments) { driver.Expect(arguments.Word()); });
    Add("absent", [this](Arguments& arguments) { driver.ExpectAbsent(arguments.Word()); });
    Add("texts", [](Arguments&) { fmt::print("{}\n", Sight().Describe()); });
    // Once any write under way has reached the file, so that the file and the record printed agree.
    Add("record", [](Arguments&) {
        ESaveSystem::Drain();
        fmt::print("{}\n", ESaveSystem::RecordJson());
    });
    Add("saved", [](Arguments& arguments) {
        const std::string key = arguments.Word();
        // Quotes are needed to expect a value with spaces and are removed before the comparison.
        const std::string expected = Unquoted(arguments.Word());
        const std::string value = SavedField(key);
        if (value != expected) throw Failure(fmt::format("the save record has {} {}, not {}", key, value, expected));
    });
    Add("shot", [this](Arguments& arguments) { driver.Shot(arguments.Rest()); });
    Add("date", [](Arguments& arguments) {
        const Date date = ParseDate(arguments.Word());
        Driver::SetDate(date, static_cast<int>(arguments.NumberOr(12)));
    });
}

void Script::RunLine(std::string_view line) {
    Arguments arguments(line);
    if (arguments.IsEmpty()) return;
    const std::string name = arguments.Word();
    const auto command = commands.find(name);
    if (command == commands.end()) throw Failure("there is no command " + name);
    command->second(arguments);
    // Checked after the command has run, since only the command knows how much it reads. Its
    // effects therefore remain when this throws.
    if (!arguments.IsEmpty()) throw Failure("too many arguments: " + arguments.Rest());
    std::fflush(stdout);
}

void Script::Run(std::istream& lines, std::string_view name) {
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        try {
            RunLine(line);
        } catch (const std::exception& error) {
            // The screen is described here, while it still stands as the failing command left it.
            // Blank and comment lines count too, so the number matches the line in the script.
            throw Failure(fmt::format("{}{}:{}: {}: {}", Sight().Describe(), name, number, Trim(line), error.what()));
        }
    }
}

}  // namespace playtest
