// Keeps the effects of hits and ailments from crowding the field. One that would start on top of the same one started
// a moment ago is left out, the flash already there standing for the repeats; and only so many of a kind start within
// a moment, the rest left out until it has passed. A crowd of glows beyond that looks no different and costs the
// drawing dearly; neither ever happens in a battle of the usual size.
#pragma once

#include <string>
#include <vector>

#include "frame/PathData.h"
#include "frame/Prelude.h"

class EffectCrowd {
public:
    // Two starts this close, in world units, are one spot.
    static constexpr float Reach = 0.6f;
    // The moment after a start, as a share of the effect's time.
    static constexpr float MomentShare = 0.25f;
    // Of either kind, started within their moments.
    static constexpr int MostInAMoment = 24;

    // Only the effects that every hit or ailment can start are ever left out.
    static bool IsCrowding(CombatFxType type) { return type == CombatFxType::HitEntity || type == CombatFxType::Buff; }

    // False when the same effect started within reach a moment ago, or the most of its kind did.
    bool HasRoom(CombatFxType type, const std::string& id, Vec2 point, float now);
    // An effect of `seconds` started here.
    void Note(CombatFxType type, const std::string& id, Vec2 point, float now, float seconds);
    void Clear() { starts.clear(); }

private:
    struct Start {
        CombatFxType type;
        std::string id;
        Vec2 point;
        float from, until;  // its moment
    };

    std::vector<Start> starts;  // within their moments
};
