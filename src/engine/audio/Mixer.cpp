/*
 * Plays clips through SDL_mixer: sounds on a fixed number of voices, music as a single stream.
 * PlayMusic records a request even while the device is closed, and Open starts the one that is
 * pending. Loaded sounds stay cached until Close.
 */
#include "engine/audio/Mixer.h"

#include <SDL_mixer.h>

#include <unordered_map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Sdl.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

constexpr int SampleRate = 44100, BufferSamples = 1024, Voices = 32;
constexpr int MusicFadeMilliseconds = 250;

struct MusicRequest {
    const AudioClip* clip;
    float volume;
    bool loop;
};

bool isOpen = false;
// Keyed by address, so a clip must stay where it is for as long as its entry is kept.
std::unordered_map<const AudioClip*, SdlPointer<Mix_Chunk, Mix_FreeChunk>> sounds;
SdlPointer<Mix_Music, Mix_FreeMusic> music;
std::optional<MusicRequest> request;

int MixerVolume(float volume) {
    // A volume of 0.5 gives 64, as MIX_MAX_VOLUME is 128.
    return static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME));
}

void WarnUnreadable(const AudioClip& clip) {
    Log::Warning(SdlError("cannot read the sound " + clip.path).what());
}

void StartRequestedMusic() {
    if (!isOpen || !request) return;
    music.reset(Mix_LoadMUS(Resources::FileOf(request->clip->path, ".ogg").c_str()));
    if (!music) return WarnUnreadable(*request->clip);
    Mix_VolumeMusic(MixerVolume(request->volume));
    Mix_FadeInMusic(music.get(), request->loop ? -1 : 1, MusicFadeMilliseconds);
}

}  // namespace

void Mixer::Open() {
    if (isOpen) return;
    isOpen = Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, 2, BufferSamples) == 0;
    if (!isOpen) return Log::Warning(SdlError("playing without sound").what());
    Mix_AllocateChannels(Voices);
    StartRequestedMusic();
}

void Mixer::Close() {
    StopMusic();
    // Chunks and music must be freed while SDL_mixer is still open, hence before Mix_CloseAudio.
    sounds.clear();
    if (!std::exchange(isOpen, false)) return;
    Mix_CloseAudio();
    Mix_Quit();
}

void Mixer::PlaySound(const AudioClip& clip, float volume) {
    if (!isOpen) return;
    const auto [sound, isNew] = sounds.try_emplace(&clip);
    // A clip that cannot be read keeps its null entry, so it is tried and warned about once, not
    // at each play.
    if (isNew) {
        sound->second.reset(Mix_LoadWAV(Resources::FileOf(clip.path, ".ogg").c_str()));
        if (!sound->second) WarnUnreadable(clip);
    }
    if (!sound->second) return;
    // With every voice busy, the oldest gives way.
    constexpr int anyGroup = -1;
    int voice = Mix_GroupAvailable(anyGroup);
    if (voice < 0) voice = std::max(0, Mix_GroupOldest(anyGroup));
    // The volume is set on the voice, not on the shared chunk, so overlapping plays of one clip
    // can differ in loudness.
    Mix_Volume(voice, MixerVolume(volume));
    Mix_PlayChannel(voice, sound->second.get(), 0);
}

void Mixer::PlayMusic(const AudioClip& clip, float volume, bool loop) {
    StopMusic();
    request = {&clip, volume, loop};
    StartRequestedMusic();
}

void Mixer::StopMusic() {
    // Freeing the music also halts it.
    request.reset();
    music.reset();
}

bool Mixer::IsMusicPlaying() {
    // Without a device, a request counts as playing until it is stopped, even if it does not loop.
    return isOpen ? Mix_PlayingMusic() != 0 : request.has_value();
}

}  // namespace engine
