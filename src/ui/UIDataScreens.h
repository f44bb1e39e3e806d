// Shows what the game's rules have to say. Between two scenes there is nowhere to show it, and the quiet defaults
// answer instead.
#pragma once

#include "data/DataScreens.h"

class UIDataScreens : public DataScreens {
public:
    void GetTip(const std::string& info) override;
    void GetDev(const std::string& info) override;
    bool CanShowTip() override;
    void GetTipAward(const SaveItemList& goods, engine::Action call) override;
    void ShowTipAward(const SaveItemList& goods, engine::Action call) override;
    void InitPlayer() override;
};
