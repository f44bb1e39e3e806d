// What the skill, partner and item menus have in common: a row of buttons, cloned from one and rebuilt whole.
#pragma once

#include "frame/helpers/EntityPoolControl.h"
#include "ui/Fwd.h"

template <class Item>
class UIMenuList : public engine::Component {
public:
    void Bind(engine::Binder& bind) override { bind("Pref", Pref); }

    void Init(Ref<UIStateControl> control) {
        Control = control;
        list.clear();
        EPC.Reset(Pref);
    }

    void Recycle() {
        list.clear();
        EPC.Recycle();
    }

protected:
    Item& AddButton() { return *list.emplace_back(EPC.Get<Item>()); }

    Ref<UIStateControl> Control;
    std::vector<Ref<Item>> list;

private:
    Ref<Item> Pref;
    EntityPoolControl EPC;
};
