/*
 * Starts, stops and changes the clip of one music source, found on first use; the player's music
 * switch is read only in Init, which enables or disables the source.
 */
#include "frame/audio/AudioControl.h"

#include "engine/audio/AudioSource.h"
#include "frame/FrameHost.h"

void AudioControl::Bind(engine::Binder& bind) {
    bind.Optional("AudioSource", AudioSource);
}

engine::AudioSource& AudioControl::Source() {
    if (!AudioSource) AudioSource = GetNode().Get<engine::AudioSource>();
    return *AudioSource;
}

void AudioControl::Init() {
    Source().SetEnabled(FrameHost::Get().PlayerSettings().IsMusicOn);
}

void AudioControl::OnPlay() {
    Source().Play();
}

void AudioControl::OnStop() {
    Source().Stop();
}

void AudioControl::Play(const engine::AudioClip* clip) {
    Source().SetClip(clip);
    OnPlay();
}
