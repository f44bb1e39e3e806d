// Throws out small pictures, in the world or on a canvas; docs/rendering.md lists the template's fields.
// Each particle rolls its own values from a seed once, at birth, and drawing works out the rest from its age; the
// game's own random numbers are never touched.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// Particles start inside a Circle or Box and fly along `direction`, or start on a Ring and fly outwards.
BOOST_DEFINE_ENUM_CLASS(EmitterShape, Circle, Box, Ring)

class ParticleSystem : public Renderer {
public:
    void Bind(Binder& bind) override;
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;
    // "Play" and "Stop".
    bool OnMessage(std::string_view message) override;
    void Draw(DrawList& list, const Affine& toScreen, Color ambient) const override;
    bool IsBlank() const override { return particles.empty(); }

    // Both also reach the systems below this one. After Stop the living particles finish.
    void Play();
    void Stop();
    bool IsPlaying() const { return isPlaying; }
    float Duration() const { return duration; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

private:
    struct Burst {
        float time = 0;
        int count = 0;
    };
    // What a particle rolled at birth, with the place and scale of the emitter then folded in.
    struct Particle {
        double birth;
        float lifetime;
        Vec2 start, launch;
        float scale;
        float angle, spin;
        Vec2 facing;  // the turn that it keeps when it neither spins nor follows its motion
        float size;
        std::uint32_t colorIndex;
    };

    // Where the list draws, and how far from its middle a particle of size 1 can reach on the screen.
    struct Sight {
        Rect clip;
        float reach;

        bool Misses(Vec2 middle, float size) const {
            const float most = std::abs(size) * reach + 1;
            return middle.x + most < clip.x || middle.x - most > clip.Max().x || middle.y + most < clip.y ||
                   middle.y - most > clip.Max().y;
        }
    };

    void Restart();
    void EmitBursts(const Affine& emitter, float from, float to);
    void Emit(const Affine& emitter, int count, float overSeconds);
    Particle Roll(const Affine& emitter, double birth, std::uint32_t seed) const;
    // Where the particle is drawn and in what colour; false if it is over or out of sight.
    bool Place(const Particle& particle, const Affine& toScreen, Color color, const Sight& sight,
               DrawList::Placed& place) const;
    // Of the picture, as a share of its width.
    float PictureHeight() const;

    // Each Vec2 named in the plural is a range from which every particle draws its own value.
    const Sprite* sprite = nullptr;
    float duration = 1;
    bool loop = false;
    bool playOnEnable = true;
    bool prewarm = false;
    bool worldSpace = false;
    float rate = 0;
    std::vector<Burst> bursts;
    EmitterShape shape = EmitterShape::Circle;
    Vec2 extent{0};
    float direction = 90, spread = 360;
    Vec2 lifetimes{1}, speeds{0}, sizes{1}, angles{0}, spins{0};
    Vec2 gravity{0};
    float drag = 0;
    bool alignToMotion = false;
    std::vector<Color> colors;
    Curve sizeOverLife{{{0, 1}}};
    Gradient colorOverLife;
    float farthestCorner = 0;  // from the middle of a particle of size 1, at its largest

    // Oldest first, so that those that are over lie at the front, unless a prewarm's births came before a frame's.
    std::vector<Particle> particles;
    bool isOutOfOrder = false;
    bool isPlaying = false;
    double clock = 0;
    float cycleTime = 0, owed = 0;
    Vec2 lastPosition{0};
    bool isFirstFrame = true;
    std::uint32_t nextSeed = static_cast<std::uint32_t>(InstanceId()) << 16;
};

}  // namespace engine
