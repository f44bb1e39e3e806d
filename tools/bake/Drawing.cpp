/*
 * Reads an SVG drawing together with the size, slice and colour variants declared on its root
 * element. The constructor parses and checks everything once and throws on bad input, while the
 * source text is kept unchanged. Svg later applies one variant's swaps to a copy of that text, so
 * variants don't affect each other.
 */
#include "Drawing.h"

#include <fmt/format.h>

#include <pugixml.hpp>

#include "engine/core/Strings.h"
#include "engine/platform/Files.h"

namespace {

constexpr std::string_view VariantPrefix = "data-variant-";
constexpr size_t ColorLength = std::string_view("#rrggbb").size();

// An absent attribute takes the fallback. The empty fallback for viewBox has no words and so
// throws, which makes that attribute required, while data-slice may be left out. The words are
// returned as written, not as parsed numbers.
std::vector<std::string> FourNumbers(const pugi::xml_node& root, const char* attribute, const char* fallback) {
    auto words = engine::SplitWords(root.attribute(attribute).as_string(fallback));
    const auto isNumber = [](const std::string& word) { return engine::ParseFloat(word).has_value(); };
    if (words.size() != 4 || !std::ranges::all_of(words, isNumber)) {
        throw std::runtime_error(fmt::format("{} must be four numbers", attribute));
    }
    return words;
}

// An attribute data-variant-night="#ffffff:#000000" becomes the variant _night with one swap. If a
// colour is listed twice, the later swap wins.
Drawing::Variant ReadVariant(std::string_view name, std::string_view swaps) {
    Drawing::Variant variant{fmt::format("_{}", name)};
    for (const std::string& swap : engine::SplitWords(swaps)) {
        const auto colors = engine::Split(swap, ':');
        if (colors.size() != 2 || colors[0].size() != ColorLength || colors[1].size() != ColorLength) {
            throw std::runtime_error(fmt::format("variant {}: {} is not #rrggbb:#rrggbb", name, swap));
        }
        variant.swaps[colors[0]] = colors[1];
    }
    return variant;
}

}  // namespace

// An unreadable file becomes an empty text, which then fails to parse and throws below.
Drawing::Drawing(const std::filesystem::path& file) : source(engine::ReadFile(file).value_or("")) {
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(source.data(), source.size()); !parsed) {
        throw std::runtime_error(parsed.description());
    }
    const pugi::xml_node root = document.child("svg");
    const auto viewBox = FourNumbers(root, "viewBox", "");
    const auto slice = FourNumbers(root, "data-slice", "0 0 0 0");
    // A viewBox of "0 0 64 32" without a slice gives 64, 32 and four zeros, separated by tabs; the
    // viewBox origin is dropped.
    measures = fmt::format("{}\t{}\t{}", viewBox[2], viewBox[3], fmt::join(slice, "\t"));
    for (const pugi::xml_attribute attribute : root.attributes()) {
        const std::string_view name = attribute.name();
        if (!name.starts_with(VariantPrefix)) continue;
        variants.push_back(ReadVariant(name.substr(VariantPrefix.size()), attribute.value()));
    }
}

// One pass, so a colour that was swapped in is not swapped out again.
std::string Drawing::Svg(const Variant& variant) const {
    std::string svg = source;
    for (size_t at = 0; (at = svg.find('#', at)) != std::string::npos; ++at) {
        // Near the end of the text the piece is shorter than seven characters and matches no key.
        // Both sides of a swap have the same length, so replacing one shifts nothing behind it.
        const auto swap = variant.swaps.find(std::string_view(svg).substr(at, ColorLength));
        if (swap != variant.swaps.end()) svg.replace(at, ColorLength, swap->second);
    }
    return svg;
}
