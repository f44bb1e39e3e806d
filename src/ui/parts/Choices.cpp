/*
 * Restyles the whole row in one pass, so the previous choice needs no reset.
 */
#include "ui/parts/Choices.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"

void choices::Mark(const std::vector<Ref<engine::Button>>& buttons, int chosen, const std::vector<Color>& colors,
                   const std::vector<Vec2>& sizes) {
    for (int i = 0; i < std::ssize(buttons); ++i) {
        Node& node = buttons[i]->GetNode();
        // The comparison gives index 0 or 1; a `chosen` of -1 leaves every button idle.
        node.Get<engine::Image>()->SetTint(colors.at(i == chosen));
        if (!sizes.empty()) node.SetSize(sizes.at(i == chosen));
    }
}
