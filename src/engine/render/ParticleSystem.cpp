/*
 * Emits particles at a steady rate and in bursts, and draws them as one run of pictures. All
 * chance is spent at birth: Emit has Roll fix a particle's start, launch, turn, size and colour
 * from a seed, and nothing moves it afterwards. OnFrame only advances the clock, drops what has
 * expired and emits what is due, while Draw has Place work out each position afresh from the
 * particle's age. Births and ages are therefore measured by the same clock, which a restart leaves
 * running.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Time.h"

namespace engine {
namespace {

// The limit for one system; Emit leaves out what would exceed it.
constexpr int MostParticles = 1000;

// The same seed always rolls the same numbers.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state(seed) {}

    // In [0, 1).
    float Roll() {
        // The steps of SplitMix64: the state advances by a fixed amount and the mixing scatters
        // it, so that the consecutive seeds from Emit still give unlike rolls.
        std::uint64_t bits = state += 0x9e3779b97f4a7c15;
        bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
        // A float holds 24 bits exactly, so the result never rounds up to 1. Roll relies on this
        // when it picks a colour: the index stays below the number of colours.
        return static_cast<float>(bits >> 40) / (1 << 24);
    }
    float Within(Vec2 range) { return Lerp(range.x, range.y, Roll()); }
    float Signed() { return Within({-1, 1}); }

private:
    std::uint64_t state;
};

Vec2 StartPoint(EmitterShape shape, Vec2 extent, float heading, Dice& dice) {
    if (shape == EmitterShape::Ring) return Direction(heading) * extent;
    // Two statements, because the order in which a call's arguments are evaluated is not fixed,
    // and a seed must give the same point everywhere.
    const float first = dice.Roll();
    const float second = dice.Roll();
    if (shape == EmitterShape::Box) return (Vec2(first, second) - 0.5f) * extent;
    // The root spreads the points evenly over the area: a roll of 0.25 gives half the radius, and
    // the inner half holds a quarter of the disc.
    return Direction(360 * first) * std::sqrt(second) * extent;
}

}  // namespace

void ParticleSystem::Bind(Binder& bind) {
    Renderer::Bind(bind);
    bind("sprite", sprite);
    bind("duration", duration);
    bind("loop", loop);
    bind("playOnEnable", playOnEnable);
    bind("prewarm", prewarm);
    bind("worldSpace", worldSpace);
    bind("rate", rate);
    const auto readBurst = [this](Binder& source, std::string_view countField) {
        Burst& burst = bursts.emplace_back();
        source("time", burst.time);
        source(countField, burst.count);
    };
    // Reading a burst always appends one, so without this test a system that has none would gain
    // an entry.
    if (bind.Has("burst")) readBurst(bind, "burst");
    bind.Each("burst", [&](Binder& child) { readBurst(child, "count"); });
    bind("shape", shape);
    bind("extent", extent);
    bind("direction", direction);
    bind("spread", spread);
    bind("lifetime", lifetimes);
    bind("speed", speeds);
    bind("startSize", sizes);
    bind("angle", angles);
    bind("spin", spins);
    bind("gravity", gravity);
    bind("drag", drag);
    bind("alignToMotion", alignToMotion);
    bind("colors", colors);
    bind("sizeOverLife", sizeOverLife);
    bind("colorOverLife", colorOverLife);
    // OnFrame takes a remainder by the duration, which has no meaning for 0.
    if (duration <= 0) bind.Fail("duration", "must be above 0");
    // Has to follow the reading of the sprite and the size curve. A square picture whose largest
    // key is 2 reaches 2 * 0.707 = 1.41 from its middle, for a particle of size 1.
    float largest = 0;
    for (const auto& key : sizeOverLife.keys) largest = std::max(largest, std::abs(key.value));
    const float height = PictureHeight();
    farthestCorner = largest * std::sqrt(0.25f + height * height / 4);
}

void ParticleSystem::OnEnabled() {
    if (playOnEnable) Restart();
}

void ParticleSystem::OnDisabled() {
    isPlaying = false;
    particles.clear();
}

bool ParticleSystem::OnMessage(std::string_view message) {
    if (message != "Play" && message != "Stop") return false;
    message == "Play" ? Play() : Stop();
    return true;
}

void ParticleSystem::Play() {
    for (const auto& system : GetNode().GetAllInChildren<ParticleSystem>()) system->Restart();
}

void ParticleSystem::Stop() {
    // Only emission ends; particles already born live out their time, unlike in OnDisabled.
    for (const auto& system : GetNode().GetAllInChildren<ParticleSystem>()) system->isPlaying = false;
}

// Nothing is emitted before the next frame, by when a pooled effect has been moved to its place.
void ParticleSystem::Restart() {
    isPlaying = true;
    isFirstFrame = true;
    cycleTime = owed = 0;
}

void ParticleSystem::OnFrame() {
    const float delta = Time::Delta(), longestLife = std::max(lifetimes.x, lifetimes.y);
    clock += delta;
    // Judged by the longest life any particle can have, so that in order of birth the expired ones
    // are all at the front. One with a shorter life may linger in the list, but Place refuses it.
    const auto isOver = [&](const Particle& particle) { return clock - particle.birth >= longestLife; };
    if (isOutOfOrder) {
        std::erase_if(particles, isOver);
        // Once the stragglers have expired, the cheaper removal from the front serves again.
        isOutOfOrder = !std::ranges::is_sorted(particles, {}, &Particle::birth);
    } else {
        particles.erase(particles.begin(), std::ranges::find_if_not(particles, isOver));
    }
    if (!isPlaying) return;

    const Affine emitter = worldSpace ? GetNode().WorldTransform() : Affine{};
    if (std::exchange(isFirstFrame, false)) {
        // Otherwise the first births would be strung out from wherever the emitter was when it
        // last played.
        lastPosition = emitter.origin;
        // A rate of 20 and lives of up to 3 seconds give 60 particles, born evenly over the last 3
        // seconds.
        if (prewarm) Emit(emitter, static_cast<int>(rate * longestLife), longestLife);
    }
    // The fraction is carried over: a rate of 10 at 0.016 seconds a frame owes 0.16 each time, and
    // the seventh frame emits one and keeps 0.12. Without looping, time past the end earns
    // nothing.
    owed += rate * (loop ? delta : std::min(delta, duration - cycleTime));
    const float due = std::floor(owed);
    owed -= due;
    Emit(emitter, static_cast<int>(due), delta);
    // After the steady emission, which needs the old position, and before the bursts, which thus
    // start at the present one.
    lastPosition = emitter.origin;

    EmitBursts(emitter, cycleTime, cycleTime + delta);
    cycleTime += delta;
    if (cycleTime < duration) return;
    isPlaying = loop;
    cycleTime = std::fmod(cycleTime, duration);
    // The part of the frame that fell into the new cycle. With a duration of 2, a frame from 1.9
    // to 2.1 leaves 0.1, and a burst at 0.05 goes off here.
    if (loop) EmitBursts(emitter, 0, cycleTime);
}

void ParticleSystem::EmitBursts(const Affine& emitter, float from, float to) {
    for (const Burst& burst : bursts) {
        // The end is excluded, so a burst on the border of two frames goes off once, in the later
        // one.
        if (burst.time >= from && burst.time < to) Emit(emitter, burst.count, 0);
    }
}

// Births are spread over the time and the way since the last frame, so a fast trail has no gaps.
void ParticleSystem::Emit(const Affine& emitter, int count, float overSeconds) {
    count = std::min(count, MostParticles - ParticleCount());
    for (int i = 1; i <= count; ++i) {
        // Ends at 1, the present moment: 4 births over 0.1 seconds are 0.075, 0.05, 0.025 and 0
        // seconds old. A count of 0 or less never gets as far as the division.
        const float progress = static_cast<float>(i) / static_cast<float>(count);
        const Affine place{emitter.xAxis, emitter.yAxis, Lerp(lastPosition, emitter.origin, progress)};
        const double birth = clock - overSeconds * (1 - progress);
        // Prewarming can cause this: its last particle is born now, and the frame's own births
        // then begin a little earlier.
        isOutOfOrder = isOutOfOrder || (!particles.empty() && birth < particles.back().birth);
        particles.push_back(Roll(place, birth, nextSeed++));
    }
}

// A particle whose middle lies farther outside the clip than its corners can reach would be left out by the list, so
// it is left out before its turn, size and colour are worked out. The reach is an upper bound, with room to spare
// for rounding: the size at its largest, times the half diagonal, times the most that the transform stretches.
void ParticleSystem::Draw(DrawList& list, const Affine& toScreen, Color ambient) const {
    if (particles.empty()) return;
    // Without worldSpace the particles are kept in the emitter's own space, so those in flight
    // move along with it.
    const Affine space = worldSpace ? WorldToScreen(toScreen) : toScreen;
    const float stretch = std::sqrt(glm::dot(space.xAxis, space.xAxis) + glm::dot(space.yAxis, space.yAxis));
    const Sight sight{list.Clip(), farthestCorner * stretch * 1.01f};
    const Color color = Tint() * ambient;
    // Drawing happens on one thread, and one system at a time. The places only grow, so that filling them costs no
    // checks.
    thread_local std::vector<DrawList::Placed> places;
    if (places.size() < particles.size()) places.resize(particles.size());
    size_t placed = 0;
    for (const Particle& particle : particles) {
        // A refused particle's slot goes to the next one, which keeps the places gapless and in
        // order.
        if (Place(particle, space, color, sight, places[placed])) ++placed;
    }
    const float height = PictureHeight();
    list.Pictures(sprite, {-0.5f, -height / 2, 1, height}, std::span(places).first(placed), BlendMode());
}

float ParticleSystem::PictureHeight() const {
    return sprite ? sprite->size.y / sprite->size.x : 1;
}

ParticleSystem::Particle ParticleSystem::Roll(const Affine& emitter, double birth, std::uint32_t seed) const {
    // The order of the rolls below is part of the result: one added or moved changes what every
    // later value gets from the same seed.
    Dice dice(seed);
    Particle particle{.birth = birth, .lifetime = dice.Within(lifetimes)};
    // The spread is the whole angle: a direction of 90 with a spread of 30 gives headings from 75
    // to 105.
    const float heading = direction + dice.Signed() * spread / 2;
    particle.start = emitter.Point(StartPoint(shape, extent, heading, dice));
    particle.launch = emitter.Vector(Direction(heading) * dice.Within(speeds));
    particle.scale = glm::length(emitter.yAxis);
    particle.angle = dice.Within(angles);
    particle.spin = dice.Within(spins);
    // A facing that never changes is worked out once here; Place recomputes it under the opposite
    // condition, and the two must agree.
    if (particle.spin == 0 && !alignToMotion) particle.facing = Direction(particle.angle + particle.spin * 0);
    particle.size = dice.Within(sizes);
    if (!colors.empty())
        particle.colorIndex = static_cast<std::uint32_t>(dice.Roll() * static_cast<float>(colors.size()));
    return particle;
}

bool ParticleSystem::Place(const Particle& particle, const Affine& toScreen, Color color, const Sight& sight,
                           DrawList::Placed& place) const {
    const auto age = static_cast<float>(clock - particle.birth);
    const float life = age / particle.lifetime;
    // Written as a negation so that a life of 0 at age 0, which gives NaN, is refused too.
    if (!(life < 1)) return false;

    const Vec2 pull = gravity * particle.scale;
    // The exact path under gravity and a drag that is proportional to speed.
    const float slowing = drag > 0 ? std::exp(-drag * age) : 1;
    // How far a launch of 1 carries, and below it how far a pull of 1 does. After 1 second with a
    // drag of 1 they are 0.63 and 0.37, against 1 and 0.5 without drag.
    const float coasted = drag > 0 ? (1 - slowing) / drag : age;
    const float fallen = drag > 0 ? (age - coasted) / drag : age * age / 2;
    const Vec2 position = particle.start + particle.launch * coasted + pull * fallen;
    const Vec2 middle = toScreen.Point(position);
    if (sight.Misses(middle, particle.size * particle.scale)) return false;

    Vec2 facing = particle.facing;
    if (particle.spin != 0 || alignToMotion) {
        float angle = particle.angle + particle.spin * age;
        if (alignToMotion) {
            // The derivative of the position above, so the picture points along its path at this
            // very moment; the rolled angle and spin are added to that.
            const Vec2 velocity = particle.launch * slowing + pull * coasted;
            angle += std::atan2(velocity.y, velocity.x) * RadiansToDegrees;
        }
        facing = Direction(angle);
    }
    const Vec2 xAxis = facing * (particle.size * sizeOverLife.Evaluate(life) * particle.scale);
    if (!colors.empty()) color = color * colors[particle.colorIndex];
    // The screen's transform times the particle's own, whose middle is known already.
    place = {{toScreen.Vector(xAxis), toScreen.Vector({-xAxis.y, xAxis.x}), middle},
             color * colorOverLife.Evaluate(life)};
    return true;
}

}  // namespace engine
