// A box that tells the player why the program cannot go on, for when there is no game window to say it in.
#pragma once

#include <string>

namespace engine {

// Shows `message`, with `detail` below it in smaller type, in a window of its own titled `title`, and returns once the
// player closes it. The window is drawn in the game's font: the desktop's own boxes draw with the X server's fonts,
// which often lack Chinese. Without the font, the desktop's box shows `detail` alone. Returns at once where no window
// can be shown: without a display, or with the offscreen or dummy video driver that the tools and tests choose.
void ShowErrorBox(const std::string& title, const std::string& message, const std::string& detail);

}  // namespace engine
