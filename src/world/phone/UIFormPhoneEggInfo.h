// The phone's view of one egg house: a row for each usable slot, with the egg in it and the time that it still needs.
#pragma once

#include "frame/helpers/EntityPoolControl.h"
#include "world/phone/UIFormPhoneBase.h"

class UIFormPhoneEggInfoItem;

class UIFormPhoneEggInfo : public UIFormPhoneBase {
public:
    void Bind(engine::Binder& bind) override;
    void Refresh() override;
    void Recycle() override { EPC.Recycle(); }

    void Open(const std::string& id);

private:
    Ref<UIFormPhoneEggInfoItem> PrefItem;
    EntityPoolControl EPC;
    std::string eggHouseID;
};
