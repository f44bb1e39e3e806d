// A panel whose close button only hides it.
#pragma once

#include "ui/forms/UIFormBase.h"

class UIStoreKey : public UIFormBase {
public:
    void OnClose() override { OnHide(); }
};
