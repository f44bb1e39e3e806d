// What a scene's controller asks of the main menu, which lives in a higher layer. A scene may have none.
#pragma once

#include "frame/Prelude.h"

class SceneMenu : public engine::Component {
public:
    // The scene has just settled and the save is loaded: carry on from where the player was.
    virtual void LoadSave() = 0;
};
