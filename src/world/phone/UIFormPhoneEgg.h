// The phone's list of the egg houses in this section of the world. Those that the player has visited tell their eggs
// and their membership, and lead to their slots.
#pragma once

#include "frame/helpers/EntityPoolControl.h"
#include "world/phone/UIFormPhoneBase.h"

class UIFormPhoneEggItem;

class UIFormPhoneEgg : public UIFormPhoneBase {
public:
    void Bind(engine::Binder& bind) override;
    void Refresh() override;
    void Recycle() override { EPC.Recycle(); }

private:
    Ref<UIFormPhoneEggItem> PrefItem;
    EntityPoolControl EPC;
};
