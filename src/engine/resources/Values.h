// How the text of a template attribute becomes a value. Each overload throws std::invalid_argument for a text that
// it cannot read. Lists are separated by commas; white space will do when no entry holds any.
#pragma once

#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Keys.h"
#include "engine/core/Strings.h"
#include "engine/resources/Resources.h"

namespace engine {

void ParseValue(std::string_view text, bool& value);
void ParseValue(std::string_view text, int& value);
void ParseValue(std::string_view text, float& value);
// "\n" stands for a line break.
void ParseValue(std::string_view text, std::string& value);
// "x y", or one number for both.
void ParseValue(std::string_view text, Vec2& value);
// "x y width height".
void ParseValue(std::string_view text, Rect& value);
// "left top right bottom", "horizontal vertical", or one number for all.
void ParseValue(std::string_view text, Insets& value);
// "#rrggbb[aa]" or a theme colour: "@ink", and "@ink/0.5" at half alpha.
void ParseValue(std::string_view text, Color& value);
// A resource path, or "none".
void ParseValue(std::string_view text, const Sprite*& value);
void ParseValue(std::string_view text, const AudioClip*& value);

[[noreturn]] void ThrowBadValue(std::string_view text, std::string_view expected);
std::vector<std::string> SplitList(std::string_view text, bool entriesHoldSpaces);

template <NamedEnum E>
void ParseValue(std::string_view text, E& value) {
    const auto named = EnumFromName<E>(text);
    if (!named) ThrowBadValue(text, "one of the enumeration's names");
    value = *named;
}

template <class T>
void ParseValue(std::string_view text, std::vector<T>& values) {
    values.clear();
    for (const std::string& entry : SplitList(text, std::is_same_v<T, Vec2> || std::is_same_v<T, std::string>)) {
        ParseValue(entry, values.emplace_back());
    }
}

// "time value, time value, ...", or one value for all times.
template <class T>
void ParseValue(std::string_view text, Keys<T>& value) {
    value.keys.clear();
    for (const std::string& entry : SplitList(text, true)) {
        auto& key = value.keys.emplace_back();
        const size_t space = entry.find(' ');
        if (space != std::string::npos) ParseValue(entry.substr(0, space), key.time);
        ParseValue(Trim(entry.substr(space + 1)), key.value);
    }
}

}  // namespace engine
