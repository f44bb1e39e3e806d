/*
 * Converts between UTF-8 and code points, and cuts and parses text. DecodeUtf8 and CharacterCount
 * both step through TakeCharacter, so they agree on the length of malformed text too. ParseInt and
 * ParseFloat share ParseNumber, which trims the text and then demands that the number fill it.
 */
#include "engine/core/Strings.h"

#include <bit>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

constexpr std::string_view WhiteSpace = " \t\r\n\v\f";
constexpr char32_t Replacement = 0xFFFD;

// Removes at least one byte per call, which is what ends the callers' loops. The text must not be
// empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: 0xE2 has three, so two more bytes follow. A single one
    // bit marks a continuation byte with no lead.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return Replacement;

    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The unexpected byte is left in the text, so it is decoded next as a start of its own.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return Replacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // The least value that needs each length. The bytes C0 80 would decode to 0, below the 0x80
    // required of two bytes, and so are replaced.
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    return character < smallest[length] || character > 0x10FFFF || isSurrogate ? Replacement : character;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus but no plus, so one plus is dropped here. "+-5" keeps its plus and
    // fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) {
        const int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        constexpr char32_t leads[] = {0, 0xC0, 0xE0, 0xF0};
        bytes += static_cast<char>(leads[following] | character >> 6 * following);
        // Six bits go into each following byte, highest first: U+20AC becomes E2 82 AC.
        for (int i = following - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    }
    return bytes;
}

int CharacterCount(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count) TakeCharacter(text);
    return count;
}

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(WhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // With a comma as separator, "a,,b" gives "a", "" and "b"; the text after the last separator
    // is added below the loop.
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size()))) {
        words.emplace_back(text.substr(0, text.find_first_of(WhiteSpace)));
    }
    return words;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    const auto value = ParseNumber<float>(text);
    // from_chars accepts "inf" and "nan", so they have to be turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

}  // namespace engine
