// The page that thanks the player for cheering, and grants nothing.
#pragma once

#include "world/events/UIFormActiveAD.h"

class UIFormActiveGame : public UIFormActiveAD {
public:
    void OnAward() override;
    void OrderAwardAD() override;
};
