/*
 * Sets and clears the click handler of buttons and blanks texts, checking each reference first, so
 * a list may contain gaps.
 */
#include "frame/helpers/Mathu.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

void Mathu::AddButton(const Ref<engine::Button>& button, Action call) {
    if (button) button->OnClick.Set(std::move(call));
}

void Mathu::RemoveButton(const Ref<engine::Button>& button) {
    if (button) button->OnClick.Clear();
}

// Goes through RemoveButton, which does the null check for each entry.
void Mathu::RemoveButtons(const std::vector<Ref<engine::Button>>& buttons) {
    for (const auto& button : buttons) RemoveButton(button);
}

void Mathu::RemoveTexts(const std::vector<Ref<engine::Text>>& texts) {
    for (const auto& text : texts) {
        if (text) text->SetText("");
    }
}
