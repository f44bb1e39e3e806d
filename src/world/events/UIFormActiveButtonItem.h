// A tab of the events form.
#pragma once

#include "world/TabButton.h"

class UIFormActive;

class UIFormActiveButtonItem : public TabButton {
public:
    void Init(Ref<UIFormActive> form, int index);

private:
    Ref<UIFormActive> control;
};
