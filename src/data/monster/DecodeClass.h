// Team codes: a list of monsters as one line of digits, for exchanging arena teams. Species and skills are written as
// positions in their tables. Codes are pasted by players, so the reader never takes a position its table lacks.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "data/Fwd.h"

class DecodeClass {
public:
    static std::string GetCode(const SaveEntityList& entitys);
    // New monsters at full health. A bad field shows its tip and keeps what was read before its bad piece; a bad
    // species ends the reading.
    static SaveEntityList GetCode_2(std::string_view code);

    // Makes a text safe to put into a code, by turning the separators into their full-width forms.
    static std::string Replace(std::string_view text);
    // Adds the lines "key<tab>value" of a text. With separators of its own, it empties `dict` first.
    using Dict = std::map<std::string, std::string>;
    static void FillDict(Dict& dict, std::string_view text);
    static void FillDict(Dict& dict, std::string_view text, char split1, char split2);
};
