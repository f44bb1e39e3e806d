// The root of a scene's interface: a canvas with one node for each layer. It passes the interface bus on to the
// battle interface, which hangs below it.
#pragma once

#include <array>

#include "ui/UICSLayer.h"
#include "ui/forms/UIFormBase.h"

class UIControlSystem : public UIFormBase {
public:
    void Bind(engine::Binder& bind) override;
    void OnCreated() override;
    void Init() override;
    void VSUpdate() override;
    void Refresh() override;
    void Recycle() override;
    // The root goes only with its scene.
    void OnClose() override {}

    void InitPlayer() { SetLayerGame(true); }
    void SetLayerGame(bool state);
    void SetLayerState(bool state, UICSLayer layer) { Layers[ToInt(layer)]->SetActive(state); }
    void SetLayer(Ref<Node> obj, UICSLayer layer) { obj->SetParent(Layers[ToInt(layer)]); }

    Ref<UIStateControl> stateControl;
    Ref<Node> CanvasTF;

private:
    std::array<Ref<Node>, engine::EnumEntries<UICSLayer>.size()> Layers;
};
