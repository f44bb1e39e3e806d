#include "battle/effects/EffectEchoes.h"

// A clock that went back belongs to a new world, in which nothing has started yet.
bool EffectEchoes::IsEcho(CombatFxType type, const std::string& id, Vec2 point, float now) {
    std::erase_if(starts, [now](const Start& start) { return now >= start.until || now < start.from; });
    return std::ranges::any_of(starts, [&](const Start& start) {
        return start.type == type && start.id == id && glm::distance(start.point, point) <= Reach;
    });
}

void EffectEchoes::Note(CombatFxType type, const std::string& id, Vec2 point, float now, float seconds) {
    if (seconds > 0) starts.push_back({type, id, point, now, now + seconds * EchoShare});
}
