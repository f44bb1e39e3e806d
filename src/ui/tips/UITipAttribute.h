// Shows for one element which others it is strong against, and which are strong against it.
#pragma once

#include "data/records/Columns.h"
#include "frame/helpers/EntityPoolControl.h"
#include "ui/tips/UITipClosable.h"

class UITipAttribute : public UITipClosable {
public:
    using UITip::Init;

    void Bind(engine::Binder& bind) override;
    void Init(DataEntityClassType element);
    static void InitList(const std::vector<DataEntityClassType>& list, EntityPoolControl& epc);

private:
    Ref<UIPartImage> PartTarget, Pref, Pref2;
    EntityPoolControl EPC, EPC2;
};
