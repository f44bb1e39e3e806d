// The small command language behind the redemption codes; docs/console.md lists its commands. A line can come from
// anywhere, so every name in it is checked against the tables before it reaches the save record.
#pragma once

#include <string_view>

class CommandConsole {
public:
    // A number argument that is not an integer ends the line without any effect; only a bad level of addentityr
    // is told to the player.
    static void Run(std::string_view line);
};
