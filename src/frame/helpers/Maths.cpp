/*
 * Wraps, joins, splits and lower-cases texts without keeping any state. The number reader builds
 * on the splitter, which builds on the engine's split.
 */
#include "frame/helpers/Maths.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/Strings.h"

std::string Maths::GetStringOfAutoLine(std::string_view val, int maxNum) {
    std::u32string wrapped;
    int count = 0;
    for (const char32_t character : engine::DecodeUtf8(val)) {
        wrapped += character;
        // Restarts at a break already in the text, not at an inserted one: with maxNum 5, breaks
        // follow characters 4, 9 and 14 of a line.
        count = character == U'\n' ? 0 : count + 1;
        if (maxNum > 0 && count % maxNum == maxNum - 1) wrapped += U'\n';
    }
    return engine::EncodeUtf8(wrapped);
}

std::string Maths::ComString(std::string_view split, const std::vector<std::string>& array) {
    return fmt::format("{}", fmt::join(array, split));
}

std::vector<std::string> Maths::SplitReNull(std::string_view str, char split, int minLength) {
    if (str.empty()) return {};
    std::vector<std::string> pieces = engine::Split(str, split);
    // A minimum of 1 drops just the empty pieces, so SplitToInt reads two numbers with several
    // spaces between them without throwing.
    std::erase_if(pieces, [minLength](const std::string& piece) { return engine::CharacterCount(piece) < minLength; });
    return pieces;
}

std::vector<int> Maths::SplitToInt(std::string_view str) {
    std::vector<int> numbers;
    for (const std::string& piece : SplitReNull(str, ' ', 1)) {
        const auto number = engine::ParseInt(piece);
        if (!number) throw std::invalid_argument(fmt::format("\"{}\" is not a whole number", piece));
        numbers.push_back(*number);
    }
    return numbers;
}

std::string Maths::ToLower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return text;
}
