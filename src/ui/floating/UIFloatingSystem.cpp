/*
 * Holds panels by reference and skips those that have become empty, so a panel may go away without
 * being forgotten first.
 */
#include "ui/floating/UIFloatingSystem.h"

#include "ui/UISystem.h"

void UIFloatingSystem::Init() {
    UISystemBase::Init();
    Floatings.clear();
}

void UIFloatingSystem::VSUpdate() {
    for (const auto& panel : Floatings) {
        if (panel) panel->Refresh();
    }
}

void UIFloatingSystem::Recycle() {
    for (const auto& panel : std::exchange(Floatings, {})) {
        if (panel) panel->GetNode().Destroy();
    }
}

Ref<UIFloatingBase> UIFloatingSystem::GetFloating(const std::string& id, const std::string& type, UICSLayer layer) {
    // A panel already kept under the id is returned whatever type and layer are asked for.
    for (const auto& panel : Floatings) {
        if (panel && panel->ID == id) return panel;
    }
    const auto panel = UISystem::Get(type, layer)->Get<UIFloatingBase>();
    panel->ID = id;
    Floatings.push_back(panel);
    return panel;
}

void UIFloatingSystem::PushFloating(const std::string& id) {
    // Also clears out references that have become empty.
    std::erase_if(Floatings, [&](const auto& panel) { return !panel || panel->ID == id; });
}
