/*
 * Scrolls one content node within the window that the inset leaves. Drags, the wheel, gliding and
 * the positioning calls all go through MoveBy, which at once lets OnArranged pull the content back
 * within its limits; layout calls OnArranged too when sizes change. While a drag lasts, OnFrame
 * turns its steps into a velocity, and afterwards it moves the content with that velocity until it
 * fades.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/widgets/Layout.h"

namespace engine {
namespace {

// Lengths are reference pixels, and rates are per second.
constexpr float WheelStep = 110;
// Both are exponents of decay: after one second of gliding, exp(-3.5) or about 3% of the speed is
// left.
constexpr float Friction = 3.5f;
constexpr float VelocitySmoothing = 25;
constexpr float RestingSpeed = 10, GlidingSpeed = 200;
constexpr float ThumbWidth = 10, ThumbMargin = 1, ShortestThumb = 48;

}  // namespace

ScrollView::ScrollView() : Control(PressLook::None) {
    greysWhenDisabled = false;
}

void ScrollView::Bind(Binder& bind) {
    Control::Bind(bind);
    bind("horizontal", scrolls.x);
    bind("vertical", scrolls.y);
    bind("inset", inset);
    bind("align", align);
    bind("thumb", thumb);
    fit.Bind(bind);
    // Content found by an earlier Bind is already pinned. Pinning it again would throw the scroll
    // position back to the start.
    const bool isPinned = static_cast<bool>(content);
    BindPart(bind, GetNode(), "Content", content);
    if (isPinned) return;
    if (!content && !GetNode().Children().empty()) content = GetNode().Children().front().get();
    if (!content) bind.Fail("Content", "a scroll view needs a child to scroll");
    PinContent();
}

// Hung by its top left corner, the content grows away from what the player is looking at.
void ScrollView::PinContent() {
    // The size is read before the anchors change. Once both anchors meet in a point, the delta
    // alone is the size, so content that was stretched to 600 needs a delta of 600 to keep it.
    // Axes that don't scroll keep their anchors.
    const Vec2 corner(0, 1), size = content->Size(), start(inset.left, -inset.top);
    Vec2 min = content->AnchorMin(), max = content->AnchorMax(), pivot = content->Pivot();
    Vec2 position = content->AnchoredPosition(), delta = content->SizeDelta();
    for (const int axis : {0, 1}) {
        if (!scrolls[axis]) continue;
        min[axis] = max[axis] = pivot[axis] = corner[axis];
        position[axis] = start[axis];
        delta[axis] = size[axis];
    }
    content->SetAnchors(min, max);
    content->SetPivot(pivot);
    content->SetAnchoredPosition(position);
    content->SetSizeDelta(delta);
}

Rect ScrollView::Window() const {
    return Inside(GetNode().LocalRect(), inset);
}

// Not through world space, which is flat while a form pops up from nothing.
Rect ScrollView::BoundsOf(const Node& node) const {
    // Multiplies the transforms from the node up to this view, so the result is in the view's own
    // space, the same as Window.
    Affine transform;
    for (const Node* step = &node; step != &GetNode() && step->Parent(); step = step->Parent()) {
        transform = step->LocalTransform(step->Parent()->LocalRect()) * transform;
    }
    return transform.Bounds(node.LocalRect());
}

Vec2 ScrollView::Overflow() const {
    // Content of 900 in a window of 600 overflows by 300. An axis that doesn't scroll counts as 0.
    return glm::max(BoundsOf(*content).Size() - Window().Size(), 0.0f) * Vec2(scrolls);
}

Vec2 ScrollView::Progress() const {
    const Vec2 overflow = Overflow(), passed = Window().Min() - BoundsOf(*content).Min();
    // Vertically 1 is the top: there the content's lower edge lies a full overflow below the
    // window's. Content that fits vertically also counts as being at the top.
    return {Clamp01(passed.x / overflow.x), overflow.y > 0 ? Clamp01(passed.y / overflow.y) : 1};
}

Vec2 ScrollView::NormalizedPosition() {
    Layout::Rebuild(GetNode());
    return Progress();
}

void ScrollView::SetNormalizedPosition(Vec2 value) {
    Stop();
    // NormalizedPosition rebuilds the layout, so the Overflow in the next line is current as well.
    // Going from 1 to 0.5 with an overflow of 300 moves the content up by 150.
    const Vec2 change = value - NormalizedPosition();
    MoveBy(-change * Overflow());
}

void ScrollView::Reveal(const Node& node) {
    Stop();
    Layout::Rebuild(GetNode());
    const Rect window = Window(), bounds = BoundsOf(node);
    // Moves no further than needed, and not at all if the node is fully visible. In a window from
    // 0 to 400, a node from -60 to -10 moves up by 60.
    MoveBy(glm::max(window.Min() - bounds.Min(), 0.0f) + glm::min(window.Max() - bounds.Max(), 0.0f));
}

void ScrollView::CenterOn(const Node& node) {
    Stop();
    Layout::Rebuild(GetNode());
    MoveBy(Window().Center() - BoundsOf(node).Center());
}

void ScrollView::MoveBy(Vec2 step) {
    content->SetAnchoredPosition(content->AnchoredPosition() + step * Vec2(scrolls));
    for (const int axis : {0, 1}) OnArranged(axis);
}

std::optional<float> ScrollView::FittedLength(int axis) {
    if (!fit.Covers(axis)) return std::nullopt;
    const float edges = axis == 0 ? inset.left + inset.right : inset.top + inset.bottom;
    return fit.Limit(axis, Layout::LengthOf(*content, axis) + edges);
}

// Keeps the content within its limits.
void ScrollView::OnArranged(int axis) {
    if (!content || !scrolls[axis]) return;
    const Rect window = Window(), bounds = BoundsOf(*content);
    // Content that fits is placed by its alignment. Otherwise the spare length is negative and
    // bounds the offset: 900 in 600 allows -300 to 0, so an offset of 20 is pulled back to 0.
    const float spare = window.Size()[axis] - bounds.Size()[axis];
    const float offset = bounds.Min()[axis] - window.Min()[axis];
    const float allowed = spare >= 0 ? spare * align.fraction[axis] : std::clamp(offset, spare, 0.0f);
    if (allowed == offset) return;
    Vec2 position = content->AnchoredPosition();
    position[axis] += allowed - offset;
    content->SetAnchoredPosition(position);
    // Only the axis that was corrected loses its speed; a glide along the other one goes on.
    velocity[axis] = 0;
}

bool ScrollView::IsGliding() const {
    return glm::length(velocity) > GlidingSpeed;
}

void ScrollView::OnFrame() {
    const float seconds = Time::Delta();
    if (seconds <= 0) return;
    if (isDragged) {
        // Several steps can arrive within one frame, so their sum is divided by the frame's time.
        // A pointer held still adds nothing, which lets the velocity die down before the release.
        const Vec2 current = std::exchange(draggedThisFrame, Vec2(0)) * Vec2(scrolls) / seconds;
        velocity = Lerp(current, velocity, std::exp(-VelocitySmoothing * seconds));
    } else if (glm::length(velocity) > RestingSpeed) {
        MoveBy(velocity * seconds);
        velocity *= std::exp(-Friction * seconds);
    }
}

bool ScrollView::TakesDrag(Vec2 direction) const {
    // The longer direction decides, so a vertical list refuses a sideways drag and a control
    // around it can take it.
    return Overflow()[std::abs(direction.x) > std::abs(direction.y) ? 0 : 1] > 0;
}

void ScrollView::OnDrag(Vec2 point, Vec2 step) {
    // Taking the difference of two converted points leaves the scale but cancels the offset
    // between screen and local space.
    const Vec2 localStep = ToLocal(point) - ToLocal(point - step);
    // The first step of a new drag discards what an earlier one left unused.
    if (!std::exchange(isDragged, true)) draggedThisFrame = {};
    draggedThisFrame += localStep;
    MoveBy(localStep);
}

bool ScrollView::OnWheel(Vec2 notches) {
    const Vec2 overflow = Overflow();
    // Most mice have one wheel, so it also moves a view that only scrolls sideways.
    if (overflow.y <= 0) notches.x -= notches.y;
    Stop();
    MoveBy(-notches * WheelStep);
    // True even at the end of the content, so a view around this one doesn't start to move there.
    return overflow != Vec2(0);
}

void ScrollView::ClipChildren(Placement& placement) const {
    placement.ClipTo(Inside(placement.rect, inset));
}

void ScrollView::DrawOverChildren(DrawList& list, const Placement& placement) {
    if (!thumb || !content) return;
    const Rect track = Inside(Window(), {ThumbMargin, ThumbMargin, ThumbMargin, ThumbMargin});
    const Vec2 overflow = Overflow(), progress = Progress();
    for (const int axis : {0, 1}) {
        if (overflow[axis] < 1) continue;
        const float room = track.Size()[axis];
        Vec2 size(ThumbWidth), corner(track.Max().x - ThumbWidth, track.y);
        // The thumb is to the track as the window is to the content: a track of 400 with an
        // overflow of 400 gives 200. Very long content stops at the shortest thumb, and the
        // position uses the length after that limit, so the thumb still reaches both ends.
        size[axis] = std::max(ShortestThumb, room * room / (room + overflow[axis]));
        corner[axis] = track.Min()[axis] + (room - size[axis]) * progress[axis];
        list.Sliced(thumb, placement.transform, Rect::FromCorners(corner, corner + size), placement.tint);
    }
}

}  // namespace engine
