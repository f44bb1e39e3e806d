// The two blocks of text in which the picker describes a monster: what it is, and what it could pass on.
#pragma once

#include <string>

#include "data/Fwd.h"

struct MonsterSummary {
    // Without a monster, the texts of the empty panel.
    static MonsterSummary Of(const SaveEntityPtr& save);

    std::string Base;
    std::string Info;
};
