// The cover under which a scene starts. It fades away and only then lets taps through.
#pragma once

#include "frame/Prelude.h"
#include "ui/Fwd.h"

class UILoading : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;
    void OnCreated() override;
    void OnStarted() override { Init(); }
    void Init();

private:
    Ref<engine::Image> Image;
    Color ImageColor = Color::Black();
};
