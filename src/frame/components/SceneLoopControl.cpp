/*
 * Moves each layer along the direction of its own rotation, by speed times frame time, once the
 * game has started. The three lists are treated alike.
 */
#include "frame/components/SceneLoopControl.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/FrameHost.h"
#include "frame/GameSystem.h"

void SceneLoopControl::Bind(engine::Binder& bind) {
    bind("Start", Start);
    bind("End", End);
    bind.Optional("Maps", Maps);
    bind.Optional("Entitys", Entitys);
    bind.Optional("Other", Other);
}

void SceneLoopControl::OnFrame() {
    if (!GameSystem::IscGameStart) return;
    Scroll(Maps);
    Scroll(Entitys);
    Scroll(Other);
}

void SceneLoopControl::Scroll(const std::vector<Ref<Node>>& layers) const {
    const float distance = FrameHost::Get().BuiltInValues().ScrollSpeed * engine::Time::Delta();
    for (const Ref<Node>& layer : layers) {
        Vec2 position = layer->Position() + engine::Direction(layer->Rotation()) * distance;
        // Shifting by the whole span, not placing the layer on Start, keeps its overshoot and so
        // the spacing between layers: with Start at 20 and End at -20, -20.5 becomes 19.5.
        if (position.x < End->Position().x) position.x += Start->Position().x - End->Position().x;
        layer->SetPosition(position);
    }
}

void SceneLoopControl::Get() {
    // Cleared first, so that a second call lists no sprite twice.
    Entitys.clear();
    for (const auto& sprite : GetNode().GetAllInChildren<engine::SpriteRenderer>())
        Entitys.emplace_back(sprite->GetNode());
}
