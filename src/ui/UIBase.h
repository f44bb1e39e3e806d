// Gives an interface object a name of the author's choosing beside its instance number.
#pragma once

#include "frame/Prelude.h"

class UIBase : public engine::Component {
public:
    void Bind(engine::Binder& bind) override { bind("SID", SID); }
    int ID() const { return InstanceId(); }

    std::string SID;
};
