// The monster ladders: a row of eggs, claimed in order for one advertisement each, that starts over every day.
// The second ladder has other eggs and a small shop beside them.
#pragma once

#include "data/records/DataGoods.h"
#include "world/events/UIFormActiveAD.h"

class UIFormActiveEntity;

// One step.
class UIFormActiveEntityItem : public engine::Component {
public:
    enum class State { Locked = 1, Available, Done };

    void Bind(engine::Binder& bind) override;
    void Init(Ref<UIFormActiveEntity> page, const SaveItemPtr& item, int step);
    void SetState(State type);

private:
    Ref<engine::Text> TextTitle;
    Ref<engine::Button> ButtonAward;
    Ref<UIPartEntityItem> PartItem;
    Ref<Node> TFAvailable, TFDone;
    std::vector<std::string> ButtonInfos{"未解锁", "未解锁", "研发", "已经研发"};  // by State
    Ref<UIFormActiveEntity> control;
    int index = 0;
};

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
