// What the game frame asks of a scene's root controller. A scene without one starts no systems.
#pragma once

#include "frame/Prelude.h"

class SceneDirector : public engine::Component {
public:
    // Before the systems hear that the scene has started.
    virtual void Init() = 0;
    // After they have.
    virtual void Inited() = 0;
    // Just before the scene is left.
    virtual void SaveGame(bool isSave) = 0;
};
