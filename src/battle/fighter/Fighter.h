// One monster's stay on the field, for whatever may outlive it: bullets, delayed hits, gourds, another monster's aim.
// Bodies are pooled and soon carry someone else, so hold this instead. It keeps the record, the side and the last
// position, and answers the body only for as long as it is still this monster's.
#pragma once

#include "battle/BattleTypes.h"

class Fighter {
public:
    Fighter() = default;
    Fighter(std::nullptr_t) {}
    // The stay that this body is in, or was in last.
    Fighter(const EntityBase& body);
    Fighter(const Ref<EntityBase>& body);

    // Whether it names a monster at all, present or gone.
    explicit operator bool() const { return stay != nullptr; }
    bool operator==(const Fighter&) const = default;

    // Empty once the monster has left the field.
    Ref<EntityBase> Body() const;
    // Also empty while it is dead or held by a gourd.
    Ref<EntityBase> Living() const;
    bool IsAlive() const;

    // Null, TeamA and the origin for nobody.
    SaveEntityPtr Save() const { return stay ? stay->save : nullptr; }
    EntityTeamType Team() const { return stay ? stay->team : EntityTeamType::TeamA; }
    // Where it is drawn, or was when it left.
    Vec2 Position() const;

private:
    friend class EntityBase;

    struct Stay {
        Ref<EntityBase> body;
        SaveEntityPtr save;
        EntityTeamType team;
        Vec2 lastPosition{0};
    };

    static Fighter Enter(EntityBase& body);
    void Leave();

    std::shared_ptr<Stay> stay;
};
