// Returns its own object to the pool a set time after each activation.
#pragma once

#include "frame/Prelude.h"

class DelayPush : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;
    void OnEnabled() override;
    void OnDisabled() override { StopTasks(); }

private:
    std::string path;
    float time = 0;
};
