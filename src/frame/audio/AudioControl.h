// Drives the music source on its object and keeps it silent while the player's music switch is off.
#pragma once

#include "frame/Prelude.h"

namespace engine {
class AudioSource;
}

class AudioControl : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;
    void OnStarted() override { Init(); }

    void Init();
    void OnPlay();
    void OnStop();
    void Play(const engine::AudioClip* clip);

private:
    engine::AudioSource& Source();

    Ref<engine::AudioSource> AudioSource;
};
