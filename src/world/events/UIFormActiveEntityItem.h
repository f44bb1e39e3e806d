// One step of a monster ladder: its egg, and a button that only the next step to claim has usable.
#pragma once

#include "data/Fwd.h"
#include "frame/Prelude.h"
#include "ui/Fwd.h"

class UIFormActiveEntity;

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
