// The music of a form or a page, played by the AudioSource on the same node. It takes the place of the scene's
// music until that node is hidden or destroyed.
#pragma once

#include "frame/Prelude.h"

class FormMusic : public engine::Component {
public:
    // Silent if the player has switched the music off.
    void Play();
    void OnDisabled() override;

private:
    bool hasTakenOver = false;
};
