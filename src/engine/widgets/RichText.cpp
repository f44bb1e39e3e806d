/*
 * Turns UTF-8 text into one styled Letter per shown character. ReadLetters walks the decoded
 * characters and hands each possible tag to OpenTags, whose stacks of colors and sizes and whose
 * bold depth give the style of the letters that follow.
 */
#include "engine/widgets/RichText.h"

#include "engine/core/Strings.h"
#include "engine/resources/Templates.h"

namespace engine {
namespace {

class OpenTags {
public:
    // Returns false if this is no tag of ours.
    bool Apply(std::string_view tag) {
        if (tag == "b" || tag == "/b") {
            // Stopping at 0 keeps a stray closing tag from cancelling the next opening one.
            boldDepth = std::max(0, boldDepth + (tag == "b" ? 1 : -1));
            return true;
        }
        if (tag == "/color") return Close(colors);
        if (tag == "/size") return Close(sizes);
        if (tag.starts_with("color=")) return Open(colors, ReadColor(ValueOf(tag)));
        if (tag.starts_with("size=")) return Open(sizes, ParseFloat(ValueOf(tag)));
        return false;
    }

    Letter Style(Letter letter) const {
        if (!colors.empty()) letter.color = colors.back();
        if (!sizes.empty()) letter.size = std::clamp(sizes.back(), 1.0f, LargestSize);
        // A text that is bold by itself stays bold, whatever its tags say.
        letter.isBold |= boldDepth > 0;
        return letter;
    }

private:
    static constexpr float LargestSize = 400;

    static std::string_view ValueOf(std::string_view tag) {
        const std::string_view value = Trim(tag.substr(tag.find('=') + 1));
        return value.size() > 2 && value.front() == '"' ? value.substr(1, value.size() - 2) : value;
    }

    static std::optional<Color> ReadColor(std::string_view value) {
        return value.starts_with('@') ? Templates::ThemeColor(value.substr(1)) : Color::Parse(value);
    }

    template <class T>
    static bool Open(std::vector<T>& stack, std::optional<T> value) {
        // A value that can't be read opens nothing, and the false result leaves the tag visible as
        // text.
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static bool Close(std::vector<T>& stack) {
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    std::vector<Color> colors;
    std::vector<float> sizes;
    int boldDepth = 0;
};

}  // namespace

std::vector<Letter> ReadLetters(std::string_view text, const Letter& plain, bool readsTags) {
    const std::u32string characters = DecodeUtf8(text);
    std::vector<Letter> letters;
    letters.reserve(characters.size());
    OpenTags tags;
    for (size_t i = 0; i < characters.size(); ++i) {
        const size_t end = readsTags && characters[i] == '<' ? characters.find('>', i) : std::u32string::npos;
        // If the tag is refused, only the '<' becomes a letter and reading goes on right behind
        // it. So in "<<b>x" the first '<' is shown, and the <b> after it still works.
        if (end != std::u32string::npos && tags.Apply(EncodeUtf8(characters.substr(i + 1, end - i - 1)))) {
            i = end;
        } else if (characters[i] != '\r') {
            // Carriage returns are dropped and tabs become spaces, with or without tags, so there
            // can be fewer letters than characters.
            letters.push_back(tags.Style(plain));
            letters.back().character = characters[i] == '\t' ? U' ' : characters[i];
        }
    }
    return letters;
}

}  // namespace engine
