/*
 * Hands out the words once each, from left to right, and throws a Failure that names the option or
 * text at fault.
 */
#include "playtest/CommandLine.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "playtest/Sight.h"

namespace playtest {

std::optional<std::string> CommandLine::Next() {
    return read < words.size() ? std::optional(words[read++]) : std::nullopt;
}

std::string CommandLine::Value() {
    if (const auto value = Next()) return *value;
    // Next has run out, so the last word is the option that was just read.
    throw Failure(words.back() + " needs a value");
}

int CommandLine::WholeNumber(std::string_view text, int least) {
    const auto number = engine::ParseInt(text);
    if (!number || *number < least) throw Failure(fmt::format("'{}' is not a number from {} up", text, least));
    return *number;
}

}  // namespace playtest
