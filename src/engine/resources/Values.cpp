/*
 * Turns the text of an attribute into a typed value, or throws with the text and what was
 * expected. Vectors, rectangles and insets are read as a list of numbers whose count is then
 * checked, and the list template in turn calls the overload for a single entry. Colours and
 * resources also need the theme or the loaded assets.
 */
#include "engine/resources/Values.h"

#include <fmt/format.h>

#include "engine/resources/Templates.h"

namespace engine {
namespace {

// Blank text gives an empty vector, which the callers refuse by its count.
std::vector<float> Numbers(std::string_view text) {
    std::vector<float> numbers;
    ParseValue(text, numbers);
    return numbers;
}

template <class T>
T Checked(const std::optional<T>& value, std::string_view text, std::string_view expected) {
    if (!value) ThrowBadValue(text, expected);
    return *value;
}

}  // namespace

void ThrowBadValue(std::string_view text, std::string_view expected) {
    throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, expected));
}

// Blank text is a list without entries, not one with an empty entry. "1 2" splits at the space,
// but stays one entry when entries may hold spaces, as a Vec2 does.
std::vector<std::string> SplitList(std::string_view text, bool entriesHoldSpaces) {
    if (Trim(text).empty()) return {};
    if (!entriesHoldSpaces && text.find(',') == std::string_view::npos) return SplitWords(text);
    std::vector<std::string> entries = Split(text, ',');
    for (std::string& entry : entries) entry = std::string(Trim(entry));
    return entries;
}

void ParseValue(std::string_view text, bool& value) {
    if (text != "true" && text != "false") ThrowBadValue(text, "true or false");
    value = text == "true";
}

void ParseValue(std::string_view text, int& value) {
    value = Checked(ParseInt(text), text, "a whole number");
}

void ParseValue(std::string_view text, float& value) {
    value = Checked(ParseFloat(text), text, "a number");
}

void ParseValue(std::string_view text, std::string& value) {
    value = text;
    for (size_t at = 0; (at = value.find("\\n", at)) != std::string::npos;) value.replace(at, 2, "\n");
}

void ParseValue(std::string_view text, Vec2& value) {
    const auto n = Numbers(text);
    if (n.size() != 1 && n.size() != 2) ThrowBadValue(text, "one or two numbers");
    // A single number is both front and back, so "3" gives (3, 3). The count is checked first
    // because neither exists in an empty vector.
    value = {n.front(), n.back()};
}

void ParseValue(std::string_view text, Rect& value) {
    const auto n = Numbers(text);
    if (n.size() != 4) ThrowBadValue(text, "four numbers");
    value = {n[0], n[1], n[2], n[3]};
}

void ParseValue(std::string_view text, Insets& value) {
    const auto n = Numbers(text);
    const size_t count = n.size();
    if (count != 1 && count != 2 && count != 4) ThrowBadValue(text, "one, two or four numbers");
    // The remainder repeats a short list: "8 4" gives 8, 4, 8, 4, and a single number is used four
    // times.
    value = {n[0], n[1 % count], n[2 % count], n[3 % count]};
}

void ParseValue(std::string_view text, Color& value) {
    if (!text.starts_with('@')) {
        value = Checked(Color::Parse(text), text, "a colour");
        return;
    }
    const auto parts = Split(text.substr(1), '/');
    // "@ink/0.5" splits into "ink" and "0.5"; the second part replaces the alpha that the theme
    // gives.
    value = Checked(Templates::ThemeColor(parts.front()), text, "a colour of the theme");
    if (parts.size() > 1) ParseValue(parts.back(), value.a);
}

void ParseValue(std::string_view text, const Sprite*& value) {
    value = Resources::FindSprite(text);
    // Null is accepted for the word "none" alone, so a mistyped path is an error.
    if (!value && text != "none") ThrowBadValue(text, "a picture");
}

void ParseValue(std::string_view text, const AudioClip*& value) {
    value = Resources::FindClip(text);
    if (!value && text != "none") ThrowBadValue(text, "a sound");
}

}  // namespace engine
