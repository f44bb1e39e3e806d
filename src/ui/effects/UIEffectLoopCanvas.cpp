/*
 * Moves both groups by the time since the last frame, so their pace does not depend on the frame
 * rate.
 */
#include "ui/effects/UIEffectLoopCanvas.h"

#include "engine/core/Time.h"
#include "engine/widgets/Image.h"

void UIEffectLoopCanvas::Bind(engine::Binder& bind) {
    bind("Speed", Speed);
    bind("Start", Start);
    bind("End", End);
    bind.Optional("Entitys", Entitys);
    bind("CustomSpeed", CustomSpeed);
    bind.Optional("CustomOther", CustomOther);
}

void UIEffectLoopCanvas::OnFrame() {
    VSMove(Entitys, 1);
    VSMove(CustomOther, CustomSpeed);
}

void UIEffectLoopCanvas::VSMove(const std::vector<Ref<Node>>& array, float add) const {
    const float end = End->Position().x;
    for (const Ref<Node>& member : array) {
        Vec2 position = member->Position();
        position.x += Speed * engine::Time::Delta() * add;
        // The overshoot is carried over, which keeps the spacing between members: with the start
        // at -20 and the end at 100, a member at 103 comes in at -17.
        if (position.x > end) position.x = Start->Position().x + end - position.x;
        member->SetPosition(position);
    }
}

void UIEffectLoopCanvas::Get() {
    Entitys.clear();
    for (const auto& image : GetNode().GetAllInChildren<engine::Image>()) Entitys.emplace_back(image->GetNode());
}
