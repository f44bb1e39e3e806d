// What the game's rules ask of the screens. The interface layer overrides it and the application connects the two;
// until then the quiet defaults serve, so that the rules run without a window.
#pragma once

#include <string>

#include "data/Fwd.h"
#include "engine/core/Event.h"
#include "frame/Seam.h"

class DataScreens : public Seam<DataScreens> {
public:
    // The message box and the developer notice. By default they are logged.
    virtual void GetTip(const std::string& info);
    virtual void GetDev(const std::string& info);
    // Whether a tip would be seen now; between two scenes it would not. Logged ones always are.
    virtual bool CanShowTip() { return true; }
    // The award dialogue, which also grants the goods (PlayerSystem::Grant). By default it only grants.
    virtual void GetTipAward(const SaveItemList& goods, engine::Action call);
    // The same dialogue, granting nothing. By default `call` runs at once.
    virtual void ShowTipAward(const SaveItemList& goods, engine::Action call);
    // The player's side of the scene now exists.
    virtual void InitPlayer() {}
};
