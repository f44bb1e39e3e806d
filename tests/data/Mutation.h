// Seeded damage to a text, for the tests that feed a reader rubbish. They make a short run unless the environment
// variable GOURDBOUND_MUTATIONS asks for more.
#pragma once

#include <cstdlib>

#include "frame/helpers/Mathc.h"

inline int MutationCount(int shortRun) {
    const char* asked = std::getenv("GOURDBOUND_MUTATIONS");
    return asked ? engine::ParseInt(asked).value() : shortRun;
}

// Cuts, repeats or overwrites a few places, with single bytes or with one of `tokens`.
inline std::string Mutated(std::string text, const std::vector<std::string>& tokens) {
    for (int edits = Mathc::RandomMax(1, 4); edits > 0; --edits) {
        const int at = Mathc::RandomMax(0, static_cast<int>(text.size()));
        const int length = Mathc::RandomMax(0, 6);
        switch (Mathc::Random(0, 4)) {
            case 0: text.erase(at, length); break;
            case 1: text.insert(at, text.substr(at, length)); break;
            case 2: text.replace(at, 1, 1, static_cast<char>(Mathc::Random(0, 256))); break;
            default: text.replace(at, length, Mathc::Random(tokens)); break;
        }
    }
    return text;
}
