/*
 * Turns a requested point into a place for the panel. Refresh recomputes pointer and target
 * placements, world points go through the main camera, and each of these ends in
 * SetPositionCorrect, which shifts the panel into the safe area. The showing counter ties delayed
 * actions to a single showing.
 */
#include "ui/floating/UIFloatingBase.h"

#include "data/player/PlayerSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Layout.h"
#include "ui/UISystem.h"

namespace {

constexpr float BottomMargin = 32;
constexpr float OutOfSight = -999;

Vec2 WorldToScreen(Vec2 point) {
    return engine::Camera::Main()->WorldToScreen(point);
}

}  // namespace

void UIFloatingBase::Bind(engine::Binder& bind) {
    bind("Offset", Offset);
}

void UIFloatingBase::Init(UIFloatTFType type) {
    Type = type;
    // The layout is rebuilt first because placement reads the panel's size.
    engine::Layout::Rebuild(GetNode());
    Refresh();
}

void UIFloatingBase::Refresh() {
    if (Type == UIFloatTFType::Target) SetPositionTarget();
    if (Type == UIFloatTFType::Mouse) SetPosition(engine::Input::PointerPosition());
}

void UIFloatingBase::SetPosition(Vec2 point) {
    point += Offset;
    const float bottom = point.y - GetNode().SizeDelta().y;
    // With a scale of 1, a panel 100 high at y 90 has its bottom at -10 and is raised by 42.
    if (bottom < BottomMargin) point.y += (BottomMargin - bottom) * GetNode().WorldScale().y;
    SetPositionCorrect(point);
}

void UIFloatingBase::SetPositionWord(Vec2 point) {
    SetPositionCorrect(WorldToScreen(point));
}

void UIFloatingBase::SetPositionTarget(Ref<Node> newTarget) {
    target = newTarget;
    engine::Layout::Rebuild(GetNode());
    GetNode().SetPosition(Vec2(OutOfSight));
}

// On the side of the target that is away from the player.
void UIFloatingBase::SetPositionTarget() {
    if (!target) return;
    const auto player = PlayerSystem::Local<PlayerSide>();
    // Without a local player the panel goes to the right.
    const bool isLeft = player && target->Position().x < player->GetNode().Position().x;
    const Vec2 size = GetNode().SizeDelta();
    SetPositionCorrect(WorldToScreen(target->Position()) + Vec2(isLeft ? -size.x : size.x, 0.3f * size.y));
}

void UIFloatingBase::SetPositionCorrect(Vec2 point) {
    Node& rect = GetNode();
    const Rect safe = engine::Screen::SafeArea();
    const Vec2 size = rect.Size() * rect.WorldScale();
    const Vec2 low = point - size * rect.Pivot(), high = low + size;
    for (const int axis : {0, 1}) {
        // With a safe width of 0 to 1000, a panel spanning 930 to 1030 moves left by 30. One too
        // large for the area is only tested against its high edge if its low edge is inside.
        if (low[axis] < safe.Min()[axis]) {
            point[axis] += safe.Min()[axis] - low[axis];
        } else if (high[axis] > safe.Max()[axis]) {
            point[axis] -= high[axis] - safe.Max()[axis];
        }
    }
    rect.SetPosition(point);
}

void UIFloatingBase::Push() {
    if (EndShowing()) UISystem::PushUI(engine::ClassName(typeid(*this)), GetNode());
}

Action UIFloatingBase::WhileShown(std::function<void()> action) {
    return {this, [this, action, since = showing] {
                if (showing == since) action();
            }};
}

bool UIFloatingBase::EndShowing() {
    // An inactive panel counts as ended, so pushing it does nothing.
    if (!GetNode().IsActive()) return false;
    ++showing;
    return true;
}
