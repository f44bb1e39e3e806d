// The second monster ladder, over other eggs, with a small shop beside it that is priced in special items.
#pragma once

#include "data/records/DataGoods.h"
#include "world/events/UIFormActiveEntity.h"

class UIFormActiveEntityStore : public UIFormActiveEntity {
public:
    void Bind(engine::Binder& bind) override;
    void Init() override;
    const SaveItemList& Goods() const override;
    virtual DataStore Store() const;

    void OnStore();

private:
    std::string Title = "商店标题";
    Ref<engine::Button> ButtonStore;
};
