// An Xvfb screen of 1920x1080 with software OpenGL and no sound card, on which this program and its children open
// their windows while it lives. So the figures do not depend on the desktop or its graphics card.
#pragma once

#include "bench/support/Child.h"

class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();

private:
    Child server;
};
