/*
 * Forwards a component's sounds to the Mixer and announces each clip it passes on through Played.
 * The pointer streaming names the source that last started music. Stop and IsPlaying compare it
 * with this, so a source neither silences nor reports music that another has since taken over.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"

namespace engine {
namespace {

// Every source stops as it is disabled or destroyed, so this never dangles.
const AudioSource* streaming = nullptr;

}  // namespace

void AudioSource::Bind(Binder& bind) {
    bind("clip", clip);
    bind("volume", volume);
    bind("loop", loop);
    bind("playOnEnable", playOnEnable);
}

void AudioSource::OnEnabled() {
    if (playOnEnable) Play();
}

void AudioSource::PlayOneShot(const AudioClip* oneShot, float volumeScale) const {
    if (!oneShot || !IsRunning()) return;
    Mixer::PlaySound(*oneShot, volume * volumeScale);
    Played().Invoke(*oneShot, volume * volumeScale);
}

void AudioSource::SetClip(const AudioClip* value) {
    // The new clip is stored before the comparison, so setting the same clip again leaves the
    // music running.
    if (std::exchange(clip, value) != value) Stop();
}

void AudioSource::Play() {
    if (!clip || !IsRunning()) return;
    streaming = this;
    Mixer::PlayMusic(*clip, volume, loop);
    Played().Invoke(*clip, volume);
}

void AudioSource::Stop() {
    if (streaming != this) return;
    streaming = nullptr;
    Mixer::StopMusic();
}

bool AudioSource::IsPlaying() const {
    return streaming == this && Mixer::IsMusicPlaying();
}

Event<const AudioClip&, float>& AudioSource::Played() {
    static Event<const AudioClip&, float> played;
    return played;
}

}  // namespace engine
