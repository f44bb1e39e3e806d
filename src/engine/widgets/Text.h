// Text in the node's rectangle, with <color>, <size> and <b> tags. It wraps at the rectangle's width and shrinks
// until it fits, so it never spills out; or the rectangle can be made to fit the text.
#pragma once

#include <limits>
#include <memory>
#include <string>

#include "engine/widgets/Graphic.h"

namespace engine {

class TextLayout;

class Text : public Graphic {
public:
    Text();
    ~Text() override;
    void Bind(Binder& bind) override;

    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    // Without its tags.
    std::string PlainText() const;

    float FontSize() const { return fontSize; }
    void SetFontSize(float value);
    void SetBold(bool value);
    void SetAlignment(Alignment value);
    void SetOutline(float width, Color color);
    // Without it, tags show as they are written.
    void SetRich(bool value);
    // Shows the text as it is: no tags, and clipped instead of shrunk. For what the player types.
    void MakeLiteral(bool wrapsLines);

    // The width without wrapping, and the height when wrapped at the node's width.
    Vec2 PreferredSize();

    // For typewriters. Tags are not counted, the layout is that of the whole text, and SetText shows all again.
    int CharacterCount() const;
    int VisibleCharacters() const { return std::min(visibleCharacters, CharacterCount()); }
    void SetVisibleCharacters(int count) { visibleCharacters = std::max(count, 0); }

    // The lines as they are drawn now, and the node-space point of their top left corner.
    const TextLayout& Lines();
    Vec2 Origin();
    // Slides the lines within the rectangle, for a field that holds more than it can show.
    Vec2 Scroll() const { return scroll; }
    void SetScroll(Vec2 value) { scroll = value; }

    void Draw(DrawList& list, const Placement& placement) override;
    std::optional<float> FittedLength(int axis) override;

private:
    struct Cache;

    Cache& Cached() const;
    TextLayout LayOut(float width, float scale = 1) const;
    TextLayout LayOutWithin(Vec2 box) const;
    void DrawGlyphs(DrawList& list, const Placement& placement, Vec2 origin, bool asOutline);
    float NaturalWidth();
    float HeightAt(float width);

    std::string text;
    float fontSize = 32;
    float lineSpacing = 1;
    Alignment align;
    float outline = 0;
    Color outlineColor = Color::Black();
    bool isBold = false;
    bool isRich = true;
    bool wraps = true;
    bool shrinks = true;
    bool clips = false;
    Fit fit;
    int visibleCharacters = std::numeric_limits<int>::max();
    Vec2 scroll{0};
    mutable std::unique_ptr<Cache> cache;
};

}  // namespace engine
