// The credits. All that they say is in the form's template.
#pragma once

#include "ui/UISystem.h"
#include "ui/forms/UIFormFloat.h"

class UIFormDevTeam : public UIFormFloat {
public:
    void OnClose() override { UISystem::PushUIForm(this); }
};
