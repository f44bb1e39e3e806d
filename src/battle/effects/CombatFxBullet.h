// The trail that a bullet drags. It is a pooled object of its own, so it can linger and fade after its bullet is gone.
#pragma once

#include "frame/Prelude.h"

class FunctionDisplayOfPoolPush;

namespace engine {
class ParticleSystem;
}

class CombatFxBullet : public engine::Component {
public:
    void Init(const std::string& id);
    // Also returns it to the pool by itself, once it has flown this long and faded.
    void Init(const std::string& id, float timerFly);
    void SetPositionAndRotation(Vec2 position, float rotation);
    void SetRotation(float rotation);
    void Recycle(const std::string& id);
    // Gathers the particle systems and the pool timer.
    void OnGet();

    void Bind(engine::Binder& bind) override;
    void OnCreated() override { OnGet(); }
    void OnFrame() override;

private:
    void ApplySize();

    bool isTimeSize = true;  // the particles grow as the trail ages
    bool IsRotate = true;
    float timeSize = 0;
    Ref<FunctionDisplayOfPoolPush> bulletObj_Shoot;
    std::vector<Ref<engine::ParticleSystem>> fx;
};
