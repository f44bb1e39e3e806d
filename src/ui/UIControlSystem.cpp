/*
 * Hands the interface events to stateControl, with the base class going first in Init and Recycle,
 * and switches layer nodes on and off.
 */
#include "ui/UIControlSystem.h"

#include "ui/battle/UIStateControl.h"

void UIControlSystem::Bind(engine::Binder& bind) {
    // The enumerator's name is also the binding key, so renaming a layer changes the node it looks
    // for.
    for (const auto& [layer, name] : engine::EnumEntries<UICSLayer>) bind(name, Layers[ToInt(layer)]);
    bind("stateControl", stateControl);
    bind.Optional("CanvasTF", CanvasTF);
}

void UIControlSystem::OnCreated() {
    UIFormBase::OnCreated();
    SetLayerGame(false);
}

void UIControlSystem::Init() {
    UIFormBase::Init();
    stateControl->Init();
}

void UIControlSystem::VSUpdate() {
    stateControl->VSUpdate();
}

void UIControlSystem::Refresh() {
    stateControl->Refresh();
}

void UIControlSystem::Recycle() {
    UIFormBase::Recycle();
    stateControl->Recycle();
}

void UIControlSystem::SetLayerGame(bool state) {
    // LayerFloating is left out, so forms and tips can show while these are hidden.
    for (const auto layer : {UICSLayer::LayerPlayerBefore, UICSLayer::LayerPlayer, UICSLayer::LayerFloatingBefore}) {
        SetLayerState(state, layer);
    }
}
