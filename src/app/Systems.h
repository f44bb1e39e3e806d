// Supplies the game frame with its systems, and with the settings and values that live in the layers above it.
#pragma once

#include "frame/FrameHost.h"

class GameHost : public FrameHost {
public:
    void CreateSystems(GameSystem& game) override;
    Settings PlayerSettings() const override;
    Tuning BuiltInValues() const override;
    void NoteAdRequest() override;
    void RequestSave() override;
    void ShowInfoTip(const std::string& info) override;

protected:
    // A battle can also run without this one system.
    virtual void CreateScreens(GameSystem& game);
};
