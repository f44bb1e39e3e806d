// Puts the game together: the one place that knows every layer. The program, the tools and the tests all start
// the game through it, after making an engine::Application.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

class Game {
public:
    static constexpr const char* Title = "葫芦寻妖记";

    // Lets templates use the game's components.
    static void RegisterComponents();
    // Connects the layers and asks for the first scene, which comes up in the next frame.
    // The same seed and the same taps give the same game.
    static void Start(std::optional<std::uint64_t> seed = {}, std::string_view scene = "StartGame");
};
