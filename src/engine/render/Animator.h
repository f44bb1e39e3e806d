// Plays keyframe clips on its node and the nodes below; docs/rendering.md shows how they are written.
// A clip is chosen by name or by its integer state, and its events are sent as messages with Node::Send.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/resources/Binder.h"

namespace engine {

class Animator : public Component {
public:
    void Bind(Binder& bind) override;
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;
    // "Play" rewinds; a clip's name plays that clip.
    bool OnMessage(std::string_view message) override;

    // Starts the clip from its beginning. Throws if there is none of that name.
    void Play(std::string_view clipName);
    // Starts the current clip, at first the first one, again.
    void Rewind();
    void Stop();
    // Holds the clip where it is.
    void SetPaused(bool value) { isPaused = value; }
    bool IsPlaying() const { return isPlaying; }
    // Of the current clip, in seconds.
    float Length() const;

    int State() const { return state; }
    // Starts the clip with this state, unless it is the one playing. A state without a clip stops the animation.
    void SetState(int value);

private:
    struct Cue {
        float time = 0;
        Event<> send;
    };
    struct Clip {
        std::string name;
        int state = -1;
        float length = 0;
        bool loop = false;
        std::vector<std::function<void(float)>> tracks;  // each sets one property for a time
        std::vector<Cue> cues;
    };

    static Clip ReadClip(Binder& bind, Node& node);
    void Start(size_t clipIndex);
    void Pose(float at) const;
    // Returns false if a handler stopped the clip or started another.
    bool SendDueCues();

    std::vector<Clip> clips;
    bool autoplay = true;
    size_t current = 0, nextCue = 0;
    int state = 0;
    float time = 0;
    bool isPlaying = false;
    bool isPaused = false;
    unsigned interruptions = 0;
};

}  // namespace engine
