// UTF-8 and number texts. Nothing here depends on the locale, and lengths count characters, not bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A malformed byte decodes as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
int CharacterCount(std::string_view text);

std::string_view Trim(std::string_view text);
// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
// The runs of characters between white space.
std::vector<std::string> SplitWords(std::string_view text);

// The whole text must be the number, apart from surrounding white space and a leading "+".
std::optional<int> ParseInt(std::string_view text);
// As ParseInt; infinities and not-a-number are refused.
std::optional<float> ParseFloat(std::string_view text);

}  // namespace engine
