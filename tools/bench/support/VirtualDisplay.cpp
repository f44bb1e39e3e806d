#include "bench/support/VirtualDisplay.h"

#include <cstdlib>

#include "engine/core/Strings.h"

VirtualDisplay::VirtualDisplay() : server({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1920x1080x24"}) {
    // It prints its number when it is ready, perhaps after some warnings.
    std::string number;
    while (!engine::ParseInt(number)) number = server.AwaitLine();
    setenv("DISPLAY", (":" + number).c_str(), true);
    setenv("SDL_VIDEODRIVER", "x11", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
}

VirtualDisplay::~VirtualDisplay() {
    unsetenv("SDL_VIDEODRIVER");
}
