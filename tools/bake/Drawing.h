// One SVG source and what its root element tells the build: its logical size, its nine-slice borders and the
// recoloured variants to bake beside it.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

class Drawing {
public:
    struct Variant {
        std::string suffix;  // empty for the drawing as it is
        std::map<std::string, std::string, std::less<>> swaps;
    };

    // Throws if the file is not a well-formed picture.
    explicit Drawing(const std::filesystem::path& file);

    const std::vector<Variant>& Variants() const { return variants; }
    std::string Svg(const Variant& variant) const;
    // Width, height and the four borders, as the sprite index lists them.
    const std::string& Measures() const { return measures; }

private:
    std::string source;
    std::string measures;
    std::vector<Variant> variants{{}};
};
