/*
 * Lets copies of a Fighter share one Stay, so that a single Leave takes the body away from all of
 * them.
 */
#include "battle/fighter/Fighter.h"

#include "battle/fighter/EntityBase.h"

Fighter::Fighter(const EntityBase& body) : Fighter(body.stay) {}

// A null body gives an empty Fighter.
Fighter::Fighter(const Ref<EntityBase>& body) : Fighter(body ? body->stay : Fighter()) {}

Ref<EntityBase> Fighter::Body() const {
    return stay ? stay->body : nullptr;
}

Ref<EntityBase> Fighter::Living() const {
    return IsAlive() ? stay->body : nullptr;
}

bool Fighter::IsAlive() const {
    return stay && stay->body && !stay->body->IsDie();
}

Vec2 Fighter::Position() const {
    if (!stay) return Vec2(0);
    return stay->body ? stay->body->Position() : stay->lastPosition;
}

Fighter Fighter::Enter(EntityBase& body) {
    Fighter fighter;
    fighter.stay = std::make_shared<Stay>(Stay{body, body.Save, body.TeamType, body.Position()});
    return fighter;
}

void Fighter::Leave() {
    // The position must be saved while the body is still set, because Position reads it from
    // there.
    stay->lastPosition = Position();
    stay->body = nullptr;
}
