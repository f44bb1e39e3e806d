/*
 * Reads clips through a Binder into functions of time and steps the current clip through them as
 * frames pass. TrackReader turns each written property into a function that samples its keys and
 * sets the value, and Pose runs all of a clip's functions for one time. Each call of Start or Stop
 * raises `interruptions`, by which SendDueCues notices that a handler it called has changed the
 * playback.
 */
#include "engine/render/Animator.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"

namespace engine {
namespace {

// Numbers and colours glide from key to key; switches and pictures jump.
template <class T>
T Sample(const Keys<T>& line, float time, Ease ease) {
    // The keys must not be empty and must be in order of time. `after` is the first key later than
    // `time`, so the division below has a divisor above 0, and of two keys at one time the second
    // holds from then on, which makes a jump. Linear from 10 at 0 s to 20 at 2 s gives 12.5 at 0.5
    // s. Outside the keys the nearest value holds.
    const auto after = std::ranges::upper_bound(line.keys, time, {}, &Keys<T>::Key::time);
    if (after == line.keys.begin()) return after->value;
    const auto before = std::prev(after);
    if constexpr (!std::is_same_v<T, bool> && !std::is_pointer_v<T>) {
        if (after != line.keys.end()) {
            return Lerp(before->value, after->value, Eased(ease, (time - before->time) / (after->time - before->time)));
        }
    }
    return before->value;
}

// Turns each property of one <track> into a function of time.
class TrackReader {
public:
    TrackReader(Binder& bind, Node& owner, std::vector<std::function<void(float)>>& tracks)
        : bind(bind), node(owner), tracks(tracks) {}

    // Returns the time of the last key.
    float Read() {
        bind.Optional("node", node);
        // Read before the properties, because each Add copies the ease into its function.
        bind("ease", ease);
        Add<Vec2>("position", node, &Node::SetAnchoredPosition);
        Add<Vec2>("scale", node, static_cast<void (Node::*)(Vec2)>(&Node::SetLocalScale));
        Add<float>("rotation", node, &Node::SetLocalRotation);
        Add<bool>("active", node, &Node::SetActive);
        Add<Color>("color", node->Get<Drawable>(), &Drawable::SetTint);
        if (const auto group = node->Get<CanvasGroup>()) {
            Add<float>("alpha", group, &CanvasGroup::SetAlpha);
        } else {
            Add<float>("alpha", node->Get<Drawable>(), &Drawable::SetAlpha);
        }
        if (const auto image = node->Get<Image>()) {
            Add<const Sprite*>("sprite", image, &Image::SetSprite);
        } else {
            Add<const Sprite*>("sprite", node->Get<SpriteRenderer>(), &SpriteRenderer::SetSprite);
        }
        Add<float>("flash", node->Get<SpriteRenderer>(), &SpriteRenderer::SetFlash);
        return end;
    }

private:
    template <class T, class Target, class Setter>
    void Add(std::string_view property, Ref<Target> target, Setter set) {
        Keys<T> line;
        bind(property, line);
        // A property without keys is passed over before the target is tested, so a node needs a
        // component only for the properties that its track writes.
        if (line.keys.empty()) return;
        if (!target) bind.Fail(property, node->Name() + " has nothing with this property");
        if (!std::ranges::is_sorted(line.keys, {}, &Keys<T>::Key::time)) bind.Fail(property, "its times go backwards");
        // Taken before the keys are moved into the function below.
        end = std::max(end, line.keys.back().time);
        tracks.push_back([target, set, line = std::move(line), ease = ease](float time) {
            if (target) std::invoke(set, *target, Sample(line, time, ease));
        });
    }

    Binder& bind;
    Ref<Node> node;
    std::vector<std::function<void(float)>>& tracks;
    Ease ease = Ease::Linear;
    float end = 0;
};

}  // namespace

void Animator::Bind(Binder& bind) {
    bind("autoplay", autoplay);
    bind.Each("clip", [this](Binder& clip) { clips.push_back(ReadClip(clip, GetNode())); });
}

Animator::Clip Animator::ReadClip(Binder& bind, Node& node) {
    Clip clip;
    bind("name", clip.name);
    bind("state", clip.state);
    bind("loop", clip.loop);
    bind.Each("track", [&](Binder& track) {
        clip.length = std::max(clip.length, TrackReader(track, node, clip.tracks).Read());
    });
    // Read after the tracks, so a written length replaces the one found from the keys. The events
    // can then only lengthen the clip.
    bind("length", clip.length);
    bind.Each("event", [&](Binder& event) {
        Cue& cue = clip.cues.emplace_back();
        event("time", cue.time);
        event("send", cue.send);
        clip.length = std::max(clip.length, cue.time);
    });
    // SendDueCues walks the cues from front to back, so they must be in order of time. Cues at the
    // same time keep the order in which they were read.
    std::ranges::stable_sort(clip.cues, {}, &Cue::time);
    if (clip.loop && clip.length <= 0) bind.Fail("loop", "the clip has no length");
    return clip;
}

void Animator::OnEnabled() {
    if (autoplay && !isPlaying) Rewind();
}

// Back from the pool, it begins as a new one would.
void Animator::OnDisabled() {
    Stop();
    current = 0;
    state = 0;
}

bool Animator::OnMessage(std::string_view message) {
    if (message == "Play") {
        Rewind();
        return true;
    }
    // Looked up first, since Play throws for an unknown name and a message that fits no clip is no
    // error here.
    if (std::ranges::find(clips, message, &Clip::name) == clips.end()) return false;
    Play(message);
    return true;
}

void Animator::Play(std::string_view clipName) {
    const auto found = std::ranges::find(clips, clipName, &Clip::name);
    if (found == clips.end()) throw std::runtime_error(GetNode().Path() + " has no clip " + std::string(clipName));
    Start(found - clips.begin());
}

void Animator::Rewind() {
    if (!clips.empty()) Start(current);
}

void Animator::Stop() {
    isPlaying = false;
    ++interruptions;
}

float Animator::Length() const {
    return clips.empty() ? 0 : clips[current].length;
}

void Animator::SetState(int value) {
    state = value;
    const auto found = std::ranges::find(clips, value, &Clip::state);
    if (found == clips.end()) return Stop();
    const size_t index = found - clips.begin();
    // Asking again for the clip that is playing lets it run on; once it has ended, the same state
    // starts it anew.
    if (!isPlaying || index != current) Start(index);
}

// Poses the node at once but leaves cues at time 0 to the next OnFrame. A clip without a state of
// its own leaves `state` as it was.
void Animator::Start(size_t clipIndex) {
    Stop();
    current = clipIndex;
    if (clips[current].state >= 0) state = clips[current].state;
    time = 0;
    nextCue = 0;
    isPlaying = true;
    Pose(0);
}

void Animator::OnFrame() {
    if (!isPlaying || isPaused) return;
    const Clip& clip = clips[current];
    time += Time::Delta();
    if (clip.loop && time >= clip.length) {
        // The round's last cues go out before the time wraps. With a length of 2 and a time of
        // 2.1, the cues up to 2 are sent, then the time becomes 0.1 and the cues begin again.
        // After an interruption `clip` may no longer be the current one, so the frame ends here.
        if (!SendDueCues()) return;
        time = std::fmod(time, clip.length);
        nextCue = 0;
    }
    // Ended before its last events, so that their handlers may ask for the same clip again.
    if (time >= clip.length) isPlaying = false;
    // Posed before the cues are sent, so a handler that starts another clip does not have its
    // first pose overwritten.
    Pose(std::min(time, clip.length));
    SendDueCues();
}

bool Animator::SendDueCues() {
    const std::vector<Cue>& cues = clips[current].cues;
    const unsigned before = interruptions;
    while (interruptions == before && nextCue < cues.size() && cues[nextCue].time <= time) {
        // The index moves on before the handler runs, so a handler that starts a clip leaves it at
        // 0.
        cues[nextCue++].send.Invoke();
    }
    return interruptions == before;
}

void Animator::Pose(float at) const {
    for (const auto& track : clips[current].tracks) track(at);
}

}  // namespace engine
