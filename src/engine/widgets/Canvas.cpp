/*
 * Walks the node trees of the outermost canvases, either to draw them or to list their widgets for
 * hit tests. Both begin with Prepare, which fits, lays out and sorts the canvases, and then
 * descend with a Placement that carries transform, rectangle, clip and tint from parent to child.
 * SurveyBranch and DrawBranch must apply Affect and ClipChildren alike, or taps would miss what is
 * seen.
 */
#include "engine/widgets/Canvas.h"

#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Layout.h"

namespace engine {
namespace {

std::vector<Ref<Canvas>> canvases;  // in the order in which they were last shown

bool IsOutermost(const Canvas& canvas) {
    const Node* parent = canvas.GetNode().Parent();
    return !parent || !parent->GetInParents<Canvas>();
}

// What surrounds a canvas: the whole screen as the clip and, if it has a parent, that node's
// transform and rectangle, from which Enter derives the canvas's own.
Placement Around(const Node& root) {
    Placement placement{.clip = Rect::FromCorners({0, 0}, Screen::Size())};
    if (const Node* parent = root.Parent()) {
        placement.transform = parent->WorldTransform();
        placement.rect = parent->LocalRect();
    }
    return placement;
}

Placement Enter(const Node& node, const Placement& outer) {
    Placement placement = outer;
    placement.transform = outer.transform * node.LocalTransform(outer.rect);
    placement.rect = node.LocalRect(outer.rect);
    return placement;
}

void SurveyBranch(const Node& node, const Placement& outer, std::vector<Canvas::Shown>& survey) {
    if (!node.IsActive() || node.IsDoomed()) return;
    Placement placement = Enter(node, outer);
    // The placements are filled in after the loop, since a later widget's Affect also counts for
    // the earlier ones on the same node.
    const size_t first = survey.size();
    ForEachWidget(node, [&](Component& component, Widget& widget) {
        widget.Affect(placement);
        survey.push_back({&component, &widget, {}});
    });
    // Clipping goes into a copy for the children, so a Clip does not cut the widgets on its own
    // node.
    Placement inner = placement;
    for (Canvas::Shown& shown : std::span(survey).subspan(first)) {
        shown.placement = placement;
        shown.widget->ClipChildren(inner);
    }
    for (const auto& child : node.Children()) SurveyBranch(*child, inner, survey);
}

void DrawComponents(const Node& node, const Placement& placement, DrawList& list) {
    for (const auto& component : node.Components()) {
        if (!component->IsRunning()) continue;
        if (Widget* widget = component->AsWidget()) {
            widget->Draw(list, placement);
        } else if (const Renderer* renderer = component->AsRenderer()) {
            renderer->Draw(list, placement.transform, placement.tint);
        }
    }
}

void DrawBranch(const Node& node, const Placement& outer, DrawList& list) {
    if (!node.IsActive() || node.IsDoomed()) return;
    Placement placement = Enter(node, outer);
    ForEachWidget(node, [&](Component&, Widget& widget) {
        widget.Affect(placement);
        // Left out of the survey, so a pressed control that is drawn smaller keeps its full tap
        // area.
        widget.AffectLook(placement);
    });
    // Fading out skips the drawing of the branch but not its survey; it is takesTaps that keeps
    // taps away.
    if (placement.tint.a <= 0) return;
    DrawComponents(node, placement, list);
    if (node.Children().empty()) return;

    Placement inner = placement;
    ForEachWidget(node, [&](Component&, Widget& widget) { widget.ClipChildren(inner); });
    if (inner.clip.width <= 0 || inner.clip.height <= 0) return;
    list.PushClip(inner.clip);
    for (const auto& child : node.Children()) DrawBranch(*child, inner, list);
    list.PopClip();
    // Comes after PopClip, so the node's own Clip does not cut it. A node without children, or
    // with nothing left of its clip, does not get this far.
    ForEachWidget(node, [&](Component&, Widget& widget) { widget.DrawOverChildren(list, placement); });
}

}  // namespace

bool Canvas::Shown::Covers(Vec2 point) const {
    // The second test takes the point into the node's own space, which matches a turned rectangle
    // by its true shape.
    return placement.VisibleBounds().Contains(point) &&
           placement.rect.Contains(placement.transform.Inverse().Point(point));
}

void Canvas::Bind(Binder& bind) {
    bind("order", order);
    FitToScreen();  // so that every creation hook of the template sees true sizes
}

void Canvas::OnEnabled() {
    FitToScreen();
    // Drops dead references and this canvas's old entry, so that it goes to the end and lies in
    // front of others of equal order.
    std::erase_if(canvases, [this](const Ref<Canvas>& known) { return !known || known == this; });
    canvases.emplace_back(this);
}

// The smaller ratio wins: 1600x1200 gives 0.83 and 1.11, so the scale is 0.83 and the node
// 1920x1440. The lower limit keeps FitToScreen from dividing by zero when the screen has no size.
float Canvas::Scale() {
    const Vec2 ratio = Screen::Size() / ReferenceSize;
    return std::max(std::min(ratio.x, ratio.y), 0.001f);
}

void Canvas::FitToScreen() {
    if (!IsOutermost(*this)) return;
    Node& node = GetNode();
    node.SetPivot(Vec2(0.5f));
    node.SetLocalScale(Scale());
    node.SetSize(Screen::Size() / Scale());
    node.SetPosition(Screen::Size() / 2.0f);
}

std::vector<Ref<Canvas>> Canvas::Prepare() {
    std::vector<Ref<Canvas>> shown;
    for (const Ref<Canvas>& canvas : canvases) {
        // Disabled canvases stay in the list, so each one is tested here.
        if (!canvas || !canvas->IsRunning() || !IsOutermost(*canvas)) continue;
        canvas->FitToScreen();
        Layout::Rebuild(canvas->GetNode());
        shown.push_back(canvas);
    }
    // Stable, so canvases of equal order stay in the order in which they were shown.
    std::ranges::stable_sort(shown, {}, [](const Ref<Canvas>& canvas) { return canvas->order; });
    return shown;
}

void Canvas::DrawAll(DrawList& list) {
    for (const Ref<Canvas>& canvas : Prepare()) DrawBranch(canvas->GetNode(), Around(canvas->GetNode()), list);
}

std::vector<Canvas::Shown> Canvas::Survey() {
    std::vector<Shown> survey;
    for (const Ref<Canvas>& canvas : Prepare()) SurveyBranch(canvas->GetNode(), Around(canvas->GetNode()), survey);
    return survey;
}

const Canvas::Shown* Canvas::HitTest(const std::vector<Shown>& survey, Vec2 point) {
    // Searches from the end, as the survey runs from back to front. The result points into
    // `survey` and is valid only as long as that is.
    const auto hit = std::find_if(survey.rbegin(), survey.rend(), [point](const Shown& shown) {
        return shown.placement.takesTaps && shown.widget->CatchesTaps() && shown.Covers(point);
    });
    return hit == survey.rend() ? nullptr : &*hit;
}

}  // namespace engine
