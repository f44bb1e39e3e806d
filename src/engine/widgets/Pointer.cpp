/*
 * Keeps one gesture at a time, from Down through Move to Up or Cancel, and decides whether it is a
 * tap or a drag. Down remembers what lay under the point; the first Move beyond the threshold
 * picks the control that takes the drag, from that remembered hit. Since handlers can destroy or
 * disable controls, the gesture holds them by Ref and checks IsUsable before most calls.
 */
#include "engine/widgets/Pointer.h"

#include "engine/widgets/Canvas.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/ScrollView.h"

namespace engine {
namespace {

// In reference pixels: how far a press may wander and still be a tap.
constexpr float DragThreshold = 16;

// What lies under a point.
struct Hit {
    Ref<Node> node;
    std::vector<Ref<Control>> controls;  // the interactable ones on and above that node, innermost first

    // Only the topmost node itself can be pressed. If something else covers the innermost control,
    // there is no target, yet the controls beneath still serve drags and the wheel.
    Ref<Control> Target() const {
        return !controls.empty() && controls.front() && node == &controls.front()->GetNode() ? controls.front()
                                                                                             : nullptr;
    }
};

struct Gesture {
    Hit hit;
    Vec2 start{0}, last{0};
    Ref<Control> pressed, dragged;
    bool hasWandered = false;
};

std::optional<Gesture> gesture;

Hit HitAt(Vec2 point) {
    const std::vector<Canvas::Shown> survey = Canvas::Survey();
    const Canvas::Shown* top = Canvas::HitTest(survey, point);
    if (!top) return {};
    Hit hit{top->component->GetNode()};
    for (auto shown = survey.rbegin(); shown != survey.rend(); ++shown) {
        if (!shown->placement.isInteractable || !hit.node->IsWithin(shown->component->GetNode())) continue;
        auto* control = dynamic_cast<Control*>(shown->component);
        if (control && control->IsInteractable() && control->CatchesTaps()) hit.controls.emplace_back(control);
    }
    return hit;
}

bool IsUsable(const Ref<Control>& control) {
    return control && control->IsRunning() && !control->IsDoomed() && control->IsInteractable();
}

// A touch on a moving list only stops it.
bool StopGliding(const Hit& hit) {
    bool wasGliding = false;
    // The loop goes on after the first hit so that nested views all stop.
    for (const Ref<Control>& control : hit.controls) {
        const Ref<ScrollView> view = control.As<ScrollView>();
        if (!view) continue;
        wasGliding |= view->IsGliding();
        view->Stop();
    }
    return wasGliding;
}

// Inside a scroll view even a drag that nobody wants is no tap.
Ref<Control> FindDragTaker(const Hit& hit, Vec2 direction) {
    Ref<Control> fallback;
    for (const Ref<Control>& control : hit.controls) {
        if (!IsUsable(control)) continue;
        if (control->TakesDrag(direction)) return control;
        if (!fallback) fallback = control.As<ScrollView>();
    }
    return fallback;
}

void Finish(const Gesture& ended) {
    if (IsUsable(ended.pressed)) ended.pressed->OnPointerUp();
    // The end of the drag is reported even to a control that has since been disabled, so that it
    // can leave its dragging state.
    if (ended.dragged) ended.dragged->OnDragEnd();
}

}  // namespace

bool Pointer::Down(Vec2 point) {
    // A gesture that never got its Up is ended first, so its control isn't left pressed.
    Cancel();
    const Hit hit = HitAt(point);
    const Ref<Control> pressed = StopGliding(hit) ? nullptr : hit.Target();
    gesture = Gesture{hit, point, point, pressed};
    if (const Ref<InputField> field = InputField::Focused()) field->OnPressAnywhere(hit.node.Get());
    if (IsUsable(pressed)) pressed->OnPointerDown(point);
    return static_cast<bool>(hit.node);
}

void Pointer::Move(Vec2 point) {
    if (!gesture) return;
    // The first step passed to OnDrag is only the latest movement, not the whole way from the
    // start.
    const Vec2 step = point - std::exchange(gesture->last, point);
    if (!gesture->hasWandered && glm::distance(point, gesture->start) > DragThreshold * Canvas::Scale()) {
        // The drag taker is chosen once per gesture. If there is none, the press stays and can
        // still end as a tap.
        gesture->hasWandered = true;
        gesture->dragged = FindDragTaker(gesture->hit, point - gesture->start);
        // When another control takes the drag, such as the list around a button, the button loses
        // its press and gets neither OnPointerUp nor a tap.
        if (gesture->dragged && gesture->dragged != gesture->pressed) gesture->pressed = nullptr;
    }
    if (IsUsable(gesture->dragged)) gesture->dragged->OnDrag(point, step);
}

void Pointer::Up(Vec2 point) {
    if (!gesture) return;
    // The gesture is taken out before any handler runs, so a handler that calls Cancel can't
    // finish it a second time.
    const Gesture ended = *std::exchange(gesture, std::nullopt);
    const bool isTap = !ended.dragged && IsUsable(ended.pressed) && HitAt(point).Target() == ended.pressed;
    Finish(ended);
    if (isTap) ended.pressed->OnTap(point);
}

void Pointer::Cancel() {
    if (gesture) Finish(*std::exchange(gesture, std::nullopt));
}

void Pointer::Wheel(Vec2 point, Vec2 notches) {
    // Innermost first, until one accepts. A scroll view with nothing to scroll declines, which
    // passes the wheel to the view around it.
    for (const Ref<Control>& control : HitAt(point).controls) {
        if (control->OnWheel(notches)) return;
    }
}

// Follows the pointer: it turns false when the pointer slides off the control and true again when
// it returns.
bool Pointer::IsPressing(const Control& control) {
    return gesture && gesture->pressed == &control && control.GetNode().WorldRect().Contains(gesture->last);
}

}  // namespace engine
