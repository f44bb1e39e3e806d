// What the game frame needs from the layers above it: the list of systems, the player's settings, a few built-in
// values, saving, and one tip.
#pragma once

#include <string>

#include "frame/Seam.h"

class GameSystem;

class FrameHost : public Seam<FrameHost> {
public:
    struct Settings {
        int FrameRate = 2;  // an index into GameSystem's display tables
        bool IsMusicOn = true;
        bool IsSoundOn = true;
        bool HasRequestedAd = false;
    };

    struct Tuning {
        float TimeUnit = 1;          // game seconds
        float TimeUnitState = 0.5f;  // game seconds
        float ScrollSpeed = 2;       // units a second
        float InterfaceVolume = 0.5f;
    };

    // Calls InitSystem for every game system, in the order in which events are to reach them.
    virtual void CreateSystems(GameSystem&) {}
    virtual Settings PlayerSettings() const { return {}; }
    virtual Tuning BuiltInValues() const { return {}; }
    virtual void NoteAdRequest() {}
    virtual void RequestSave() {}
    virtual void ShowInfoTip(const std::string&) {}
};
