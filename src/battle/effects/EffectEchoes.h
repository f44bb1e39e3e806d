// Remembers where the hits' and ailments' effects started a moment ago, so that one is not started again on top of
// itself: a hail of blows on one monster shows as a few flashes rather than dozens of glows piled up on one spot, which
// look no different and cost the drawing dearly.
#pragma once

#include <string>
#include <vector>

#include "frame/PathData.h"
#include "frame/Prelude.h"

class EffectEchoes {
public:
    // Two starts this close, in world units, are one spot.
    static constexpr float Reach = 0.6f;
    // An effect stands for its repeats over this share of its time.
    static constexpr float EchoShare = 0.25f;

    // Only the effects that every hit or ailment can start are ever echoes.
    static bool CanEcho(CombatFxType type) { return type == CombatFxType::HitEntity || type == CombatFxType::Buff; }

    // True when the same effect started within reach at most its share ago. Starts whose share is over are forgotten.
    bool IsEcho(CombatFxType type, const std::string& id, Vec2 point, float now);
    // An effect of `seconds` started here.
    void Note(CombatFxType type, const std::string& id, Vec2 point, float now, float seconds);
    void Clear() { starts.clear(); }

private:
    struct Start {
        CombatFxType type;
        std::string id;
        Vec2 point;
        float from, until;
    };

    std::vector<Start> starts;
};
