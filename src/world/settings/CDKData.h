// A redemption code and the console line that it runs. The table is the asset Data/Codes.txt.
#pragma once

#include <string>
#include <vector>

struct CDKData {
    static CDKData New(std::string key, std::string code) { return {std::move(key), std::move(code)}; }
    static std::vector<CDKData> ReadTable();

    std::string Key;  // in lower case
    std::string Code;
};
