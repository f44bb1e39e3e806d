/*
 * Places the panel and connects its buttons by their position in the list, so the bound order
 * decides what each one does.
 */
#include "ui/floating/UIFloatingOperation.h"

#include "engine/widgets/Button.h"
#include "frame/helpers/Mathu.h"

namespace {
constexpr int AttackTypeCount = 2;
constexpr int MoveCount = 4;
}  // namespace

void UIFloatingOperation::Bind(engine::Binder& bind) {
    UIFloatingBase::Bind(bind);
    bind("Buttons", Buttons);
}

void UIFloatingOperation::Init(Vec2 point) {
    Init(UIFloatTFType::Fixed);
    SetPositionWord(point);
    for (int i = 0; i < AttackTypeCount; ++i) {
        Mathu::AddButton(Buttons.at(i), {this, [this, i] { OnSetAtttackType(i); }});
    }
    // The moves follow the attack types: moves 0 to 3 take buttons 2 to 5.
    for (int i = 0; i < MoveCount; ++i) {
        Mathu::AddButton(Buttons.at(AttackTypeCount + i), {this, [this, i] { OnMove(i); }});
    }
    Mathu::AddButton(Buttons.back(), {this, &UIFloatingOperation::OnRemove});
}
