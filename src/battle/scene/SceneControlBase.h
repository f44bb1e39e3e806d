// The base of the controls that hang below a scene's controller, which finds and drives them.
#pragma once

#include "frame/Prelude.h"

class SceneControlBase : public engine::Component {
public:
    // Each frame, in a scene with a player.
    virtual void VSUpdate() {}
    // Before the game systems hear that the scene has started.
    virtual void Init() {}
    // After the save is loaded, in a scene with a player.
    virtual void Inited() {}
    virtual void DayEnd() {}
};

// Battles bring in no reinforcements, so this control has nothing to add to the base.
class SceneEnemyRefreshControl : public SceneControlBase {};
