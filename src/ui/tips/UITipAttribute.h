// Shows for one element which others it is strong against, and which are strong against it.
#pragma once

#include "data/records/Columns.h"
#include "frame/helpers/EntityPoolControl.h"
#include "ui/tips/UITip.h"

class UITipAttribute : public UITip {
public:
    using UITip::Init;
    using UITip::Push;

    void Bind(engine::Binder& bind) override;
    void Init(DataEntityClassType element);
    static void InitList(const std::vector<DataEntityClassType>& list, EntityPoolControl& epc);
    void Push(float Time) override { CloseAfterGameSeconds(Time); }

private:
    Ref<engine::Button> ButtonClose;
    Ref<UIPartImage> PartTarget, Pref, Pref2;
    EntityPoolControl EPC, EPC2;
};
