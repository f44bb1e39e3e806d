// A monster ladder: a row of eggs, claimed in order for one advertisement each, that starts over every day.
#pragma once

#include "world/events/UIFormActiveAD.h"

class UIFormActiveEntityItem;

class UIFormActiveEntity : public UIFormActiveAD {
public:
    using UIFormActiveAD::OnAward;

    void Bind(engine::Binder& bind) override;
    void Init() override;
    void OrderAward(int Type, int odd) override;
    virtual const SaveItemList& Goods() const;

    void OnAward(int index);

private:
    std::vector<Ref<UIFormActiveEntityItem>> Items;
    std::string Key = "EntityIndex";  // of the daily count of claimed steps
};
