// The audio device. Until it is opened, and if it cannot be, everything is accepted and nothing is heard; music asked
// for before the opening starts then.
#pragma once

namespace engine {

struct AudioClip;

class Mixer {
public:
    static void Open();
    static void Close();

    static void PlaySound(const AudioClip& clip, float volume);
    // Replaces the music that is playing.
    static void PlayMusic(const AudioClip& clip, float volume, bool loop);
    static void StopMusic();
    static bool IsMusicPlaying();
};

}  // namespace engine
