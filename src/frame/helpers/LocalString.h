// The one door through which displayed texts pass. The game has a single language, so they come out as they went in.
#pragma once

#include <string>

class LocalString {
public:
    // The pieces joined.
    template <class... Pieces>
    static std::string Get(std::string text, const Pieces&... more) {
        ((text += more), ...);
        return text;
    }

    static std::string GetDescribe(const std::string& A, const std::string& B, const std::string& FH) {
        return Get(A, FH, B);
    }
};
