// A trigger volume beyond the edge of the field that removes whatever strays into it.
#pragma once

#include "frame/Prelude.h"

class CombatKillBox : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};
