// The real game at its main menu in a 1920x1080 picture, with as much in its save as a player can gather: a full
// party, box, book and bag. Each one starts cold, with no template read and no picture loaded.
#pragma once

#include "engine/platform/Application.h"
#include "playtest/Driver.h"

class LateGame : public playtest::Driver {
public:
    struct Frame {
        double ownMilliseconds;    // logic, layout, loading what is new and building the draw list
        double buildMilliseconds;  // of which building the draw list
        int drawCalls;
        int triangles;
    };

    // Without a window its frames stop short of the graphics driver.
    explicit LateGame(bool hasWindow = false);

    // Runs and draws one frame, after a tap or other `input` whose cost counts too.
    Frame DrawFrame(
        const std::function<void()>& input = [] {},
        engine::Application::Showing showing = engine::Application::Showing::AtOnce);
    // The own work of the slowest frame from the tap until what it opens has settled.
    double TimeTap(std::string_view target);
    // A wild battle on the first map.
    static void RequestBattle();

private:
    bool hasWindow;
};
