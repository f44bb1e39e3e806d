/*
 * Plays sounds as one-shots on a source that the instance adds to its own node. Shots, interface
 * sounds and deaths must first pass TakeTurn against a counter that OnFixedTick advances; what
 * gets through ends in Play(path, volume), which checks the sound switch and looks up the clip.
 * Music takes another way: InitAudio and SetAudio go straight to the scene's AudioControl
 * components.
 */
#include "frame/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"
#include "frame/FrameHost.h"
#include "frame/PathData.h"
#include "frame/audio/AudioControl.h"
#include "frame/helpers/LC.h"
#include "frame/resources/PoolSystem.h"

namespace {

// A refused request leaves the counter running, while a granted one restarts it even if the switch
// is off or the clip missing. With `vip` 3, a request after 2 ticks is dropped and one after 3
// gets through.
bool TakeTurn(int& ticksSinceLast, int vip) {
    if (ticksSinceLast < vip) return false;
    ticksSinceLast = 0;
    return true;
}

}  // namespace

void AudioSystem::OnCreated() {
    if (IsInitialized() && Instance()->audioSource) Instance()->audioSource->DestroyComponent();
    Singleton::OnCreated();
    audioSource = GetNode().Add<engine::AudioSource>();
}

void AudioSystem::OnFixedTick() {
    ++Count;
    ++CountUI;
    ++CountDie;
}

void AudioSystem::Play(const std::string& path, float volume) {
    if (!IsInitialized() || !FrameHost::Get().PlayerSettings().IsSoundOn) return;
    const engine::AudioClip* clip = GetAudio(path);
    if (!clip) return LC::P("声音缺失Path=" + path);
    Instance()->audioSource->PlayOneShot(clip, volume);
}

void AudioSystem::Play(AudioUIType type) {
    // A limit of 1 allows one interface sound per fixed tick. They share CountUI, so a victory
    // sound asked for in the same tick as a button sound is dropped.
    PlayUI(type == AudioUIType::Victory ? "升级" : type == AudioUIType::Defeated ? "失败" : "按键", 1, 1);
}

void AudioSystem::PlayUI(const std::string& path, float volumeADD, int vip) {
    if (!IsInitialized() || !TakeTurn(Instance()->CountUI, vip)) return;
    PlayAuido("UI/" + path, FrameHost::Get().BuiltInValues().InterfaceVolume * volumeADD);
}

void AudioSystem::PlayShoot(Vec2 point, const std::string& id, int vip, float volumeADD) {
    if (TakeTurn(Instance()->Count, vip)) PlayEntity(point, PathData::_Audio::GetPath("Shoot/" + id), volumeADD);
}

void AudioSystem::PlayDie(Vec2 point, const std::string& id, int vip, float volumeADD) {
    if (TakeTurn(Instance()->CountDie, vip)) PlayEntity(point, PathData::_Audio::GetPath("Die/" + id), volumeADD);
}

void AudioSystem::PlayEntity(Vec2, const std::string& path, float volumeADD) {
    Play(path, volumeADD > 0 ? volumeADD : 0.5f);
}

void AudioSystem::PlayAuido(const std::string& path, float volumeADD) {
    Play(PathData::_Audio::GetPath(path), volumeADD);
}

const engine::AudioClip* AudioSystem::GetAudio(const std::string& path) {
    return PoolSystem::GetAudioClip(path);
}

void AudioSystem::InitAudio() {
    for (const auto& control : engine::World::FindAll<AudioControl>()) control->Init();
}

void AudioSystem::SetAudio(bool isState) {
    for (const auto& control : engine::World::FindAll<AudioControl>()) {
        if (isState) {
            control->OnPlay();
        } else {
            LC::P("关闭背景音乐");
            control->OnStop();
        }
    }
}
