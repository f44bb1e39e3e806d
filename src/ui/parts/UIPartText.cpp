/*
 * Fills texts in order with localised strings, and tints them from a list of colours.
 */
#include "ui/parts/UIPartText.h"

#include "engine/widgets/Text.h"
#include "frame/helpers/LocalString.h"

void UIPartText::Bind(engine::Binder& bind) {
    bind("Texts", Texts);
}

void UIPartText::Init(const std::vector<std::string>& info) {
    for (size_t i = 0; i < std::min(info.size(), Texts.size()); ++i) Texts[i]->SetText(LocalString::Get(info[i]));
}

void UIPartTextColorArray::Bind(engine::Binder& bind) {
    UIPartText::Bind(bind);
    bind("Colors", Colors);
}

void UIPartTextColorArray::Init(const std::string& info, int index) {
    // A list of one, so the words go to the first text alone, while the colour below goes to all.
    Init(std::vector{info});
    Init(index);
}

void UIPartTextColorArray::Init(int index) {
    for (const auto& text : Texts) text->SetTint(Colors.at(index));
}
