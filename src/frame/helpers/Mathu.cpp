#include "frame/helpers/Mathu.h"

#include "engine/widgets/Button.h"

void Mathu::AddButton(const Ref<engine::Button>& button, Action call) {
    if (button) button->OnClick.Set(std::move(call));
}

void Mathu::RemoveButton(const Ref<engine::Button>& button) {
    if (button) button->OnClick.Clear();
}

void Mathu::RemoveButtons(const std::vector<Ref<engine::Button>>& buttons) {
    for (const auto& button : buttons) RemoveButton(button);
}
