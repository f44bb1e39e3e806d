// Plays sound: short clips that overlap freely, and one streamed clip of its own for music.
// A source that is disabled or hidden is silent, and so is every source when there is no audio device.
#pragma once

#include "engine/resources/Binder.h"

namespace engine {

class AudioSource : public Component {
public:
    void Bind(Binder& bind) override;
    void OnEnabled() override;
    void OnDisabled() override { Stop(); }

    void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1) const;

    const AudioClip* Clip() const { return clip; }
    // Stops the one before.
    void SetClip(const AudioClip* value);
    void SetLoop(bool value) { loop = value; }
    // From the beginning. Only one source streams at a time: the one played last.
    void Play();
    void Stop();
    bool IsPlaying() const;

    // Fires for every clip that begins, with its volume, device or not; tests listen here.
    static Event<const AudioClip&, float>& Played();

private:
    const AudioClip* clip = nullptr;
    float volume = 1;
    bool loop = true;
    bool playOnEnable = true;
};

}  // namespace engine
