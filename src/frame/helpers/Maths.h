// Splitting, joining and wrapping texts. Lengths count characters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class Maths {
public:
    // Breaks each line after `maxNum` - 1 characters and then after every `maxNum`.
    static std::string GetStringOfAutoLine(std::string_view val, int maxNum);
    static std::string ComString(std::string_view split, const std::vector<std::string>& array);
    // Drops the pieces shorter than `minLength`.
    static std::vector<std::string> SplitReNull(std::string_view str, char split, int minLength);
    // Only the letters A to Z change.
    static std::string ToLower(std::string text);
    // The whole numbers between spaces; throws if a piece is none.
    static std::vector<int> SplitToInt(std::string_view str);
};
