/*
 * Converts colours to and from text. Parse swaps a known name for its hex form and then reads it
 * just as it reads written hex, channel by channel; ToHex clamps the channels and writes them as
 * bytes.
 */
#include "engine/core/Color.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "engine/core/Geometry.h"

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
    // The named colours are deepened so that they read on paper as well as on dark panels.
    constexpr std::pair<std::string_view, std::string_view> names[] = {
        {"white", "#ffffff"}, {"black", "#000000"},  {"clear", "#00000000"}, {"red", "#dc3c2c"},
        {"green", "#3c9a3c"}, {"blue", "#2f7fd0"},   {"yellow", "#d99a14"},  {"orange", "#e07a1c"},
        {"grey", "#808080"},  {"purple", "#9a4fc8"}, {"cyan", "#22a5b5"},
    };
    for (const auto& [name, hex] : names) {
        if (text == name) text = hex;
    }
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7 && text.size() != 9)) return std::nullopt;

    const size_t digits = text.size() == 4 ? 1 : 2;
    // Alpha stays 1 when the text has no digits for it.
    float channels[] = {1, 1, 1, 1};
    for (size_t i = 0; 1 + i * digits < text.size(); ++i) {
        const char* first = text.data() + 1 + i * digits;
        unsigned value = 0;
        // Parsing stops at the first character that is not a hex digit, so "1g" ends early and is
        // refused.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        // Dividing a single digit by 15 lets "f" reach 1: "#f80" reads as 1, 0.533, 0.
        channels[i] = static_cast<float>(value) / (digits == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace engine
