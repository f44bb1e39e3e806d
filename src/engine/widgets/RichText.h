// Reads the tags <color=...>, <size=...> and <b> out of a text. They nest, one left open lasts to the end, and
// anything else between angle brackets is ordinary text.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

struct Letter {
    char32_t character = 0;
    float size = 0;
    bool isBold = false;
    std::optional<Color> color;  // none is the text's own
};

// `plain` gives the style outside all tags.
std::vector<Letter> ReadLetters(std::string_view text, const Letter& plain, bool readsTags);

}  // namespace engine
