// Team codes: a list of monsters as one line of digits, for exchanging arena teams. Species and skills are written as
// positions in their tables. Codes are pasted by players, so the reader trusts nothing in them.
#pragma once

#include <string>
#include <string_view>

#include "data/Fwd.h"

class DecodeClass {
public:
    static std::string GetCode(const SaveEntityList& entitys);
    // New monsters at full health. A bad field shows its tip and is skipped; a bad species ends the reading.
    static SaveEntityList GetCode(std::string_view code);
};
