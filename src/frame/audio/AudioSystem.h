// Plays sound effects, as the player's switch allows. Shots, interface sounds and deaths are each limited: one plays
// only if `vip` fixed ticks have passed since the last of its class, and is otherwise dropped.
#pragma once

#include "frame/Singleton.h"

namespace engine {
class AudioSource;
}

enum class AudioUIType { Button, Victory, Defeated };

class AudioSystem : public Singleton<AudioSystem> {
public:
    static void Play(const std::string& path, float volume);
    static void Play(AudioUIType type);
    static void PlayUI(const std::string& path, float volumeADD, int vip);
    static void PlayShoot(Vec2 point, const std::string& id, int vip, float volumeADD);
    static void PlayDie(Vec2 point, const std::string& id, int vip, float volumeADD);
    // Every sound is flat, wherever it happens. No volume means half.
    static void PlayEntity(Vec2 point, const std::string& path, float volumeADD);
    // `path` is below "Audio/".
    static void PlayAuido(const std::string& path, float volumeADD);
    static const engine::AudioClip* GetAudio(const std::string& path);

    // Applies the music switch to the scene's music.
    static void InitAudio();
    // Starts or stops the scene's music.
    static void SetAudio(bool isState);

    void OnCreated() override;
    void OnFixedTick() override;

private:
    Ref<engine::AudioSource> audioSource;
    // Fixed ticks since the last shot, interface sound and death.
    int Count = 0, CountUI = 0, CountDie = 0;
};
