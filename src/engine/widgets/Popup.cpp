/*
 * Opens templates as popups, closes them, and moves a panel next to a control in world
 * coordinates.
 */
#include "engine/widgets/Popup.h"

#include <stdexcept>

#include "engine/platform/Screen.h"
#include "engine/resources/Templates.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Layout.h"

namespace engine::popup {

Ref<Node> Open(std::string_view path) {
    const Ref<Node> root = Templates::Instantiate(path);
    if (!root) throw std::runtime_error("there is no template " + std::string(path));
    return root;
}

void Close(Ref<Node>& root) {
    // The caller's handle is emptied before Destroy, so whatever runs during it already finds the
    // popup closed.
    if (const Ref<Node> open = std::exchange(root, nullptr)) open->Destroy();
}

void PlaceBeside(Node& panel, const Node& control, Side preferred) {
    // The panel's size decides the side, so it must be up to date before it is measured.
    Layout::Rebuild(panel);
    const float gap = 6 * Canvas::Scale();
    const Rect screen = Inside(Screen::SafeArea(), {gap, gap, gap, gap});
    const Rect beside = control.WorldRect(), own = panel.WorldRect();
    const float below = beside.y - screen.y, above = screen.Max().y - beside.Max().y;
    const bool fitsPreferred = (preferred == Side::Below ? below : above) >= own.height + gap;
    // If the preferred side is too short, the roomier one wins, even if the panel doesn't fit
    // there either.
    const bool goesBelow = fitsPreferred ? preferred == Side::Below : below > above;

    Vec2 corner(beside.Center().x - own.width / 2, goesBelow ? beside.y - gap - own.height : beside.Max().y + gap);
    // The lower limit is applied last, so a panel larger than the screen keeps its bottom left
    // corner visible.
    corner = glm::max(glm::min(corner, screen.Max() - own.Size()), screen.Min());
    panel.SetPosition(panel.Position() + corner - own.Min());
}

}  // namespace engine::popup
