// A row of the phone's view of an egg house: one slot, empty or with its egg and the time that it still needs.
#pragma once

#include "data/Fwd.h"
#include "frame/Prelude.h"
#include "ui/Fwd.h"

class UIFormPhoneEggInfoItem : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;
    // Null for an empty slot.
    void Init(const SaveEggPtr& egg);

private:
    Ref<engine::Image> ImageEgg, ImagePreview;
    Ref<engine::Text> TextName, TextTime;
};
