/*
 * Switches the scene's audio off once and back on once, with hasTakenOver pairing the two however
 * often Play or OnDisabled is called.
 */
#include "world/FormMusic.h"

#include "data/GlobalCache.h"
#include "engine/audio/AudioSource.h"
#include "frame/audio/AudioSystem.h"

void FormMusic::Play() {
    if (std::exchange(hasTakenOver, true)) return;
    AudioSystem::SetAudio(false);
    const auto source = GetNode().Get<engine::AudioSource>();
    source->SetEnabled(GlobalCache::Data().Audio);
    source->Play();
}

void FormMusic::OnDisabled() {
    if (std::exchange(hasTakenOver, false)) AudioSystem::SetAudio(true);
}
