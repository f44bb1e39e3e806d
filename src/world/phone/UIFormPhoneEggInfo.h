// The phone's view of one egg house: a row for each usable slot, with the egg in it and the time that it still needs.
#pragma once

#include "data/Fwd.h"
#include "frame/helpers/EntityPoolControl.h"
#include "world/phone/UIFormPhone.h"

class UIFormPhoneEggInfoItem : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;
    // Null for an empty slot.
    void Init(const SaveEggPtr& egg);

private:
    Ref<engine::Image> ImageEgg, ImagePreview;
    Ref<engine::Text> TextName, TextTime;
};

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
