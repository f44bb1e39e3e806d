#include "battle/effects/EffectCrowd.h"

// A clock that went back belongs to a new world, in which nothing has started yet.
bool EffectCrowd::HasRoom(CombatFxType type, const std::string& id, Vec2 point, float now) {
    std::erase_if(starts, [now](const Start& start) { return now >= start.until || now < start.from; });
    if (std::ranges::count(starts, type, &Start::type) >= MostInAMoment) return false;
    return std::ranges::none_of(starts, [&](const Start& start) {
        return start.type == type && glm::distance(start.point, point) <= Reach && start.id == id;
    });
}

void EffectCrowd::Note(CombatFxType type, const std::string& id, Vec2 point, float now, float seconds) {
    if (seconds > 0) starts.push_back({type, id, point, now, now + seconds * MomentShare});
}
