#include "ui/UIControlSystem.h"

void UIControlSystem::Bind(engine::Binder& bind) {
    for (const auto& [layer, name] : engine::EnumEntries<UICSLayer>) bind(name, Layers[ToInt(layer)]);
    bind.Optional("CanvasTF", CanvasTF);
}

void UIControlSystem::OnCreated() {
    UIFormBase::OnCreated();
    SetLayerGame(false);
}

void UIControlSystem::Init() {
    UIFormBase::Init();
}

void UIControlSystem::VSUpdate() {}

void UIControlSystem::Refresh() {}

void UIControlSystem::Recycle() {
    UIFormBase::Recycle();
}

void UIControlSystem::SetLayerGame(bool state) {
    for (const auto layer : {UICSLayer::LayerPlayerBefore, UICSLayer::LayerPlayer, UICSLayer::LayerFloatingBefore}) {
        SetLayerState(state, layer);
    }
}
