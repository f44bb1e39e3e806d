#include "world/events/UIFormActiveEntity.h"

#include "data/config/GlobalSystem.h"
#include "data/player/PlayerSystem.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "frame/ads/ADSystem.h"
#include "frame/helpers/Mathu.h"
#include "ui/UISystem.h"
#include "ui/parts/UIPartEntityItem.h"
#include "world/store/UIFormStore.h"

void UIFormActiveEntityItem::Bind(engine::Binder& bind) {
    bind("TextTitle", TextTitle);
    bind("ButtonAward", ButtonAward);
    bind("PartItem", PartItem);
    bind("TFAvailable", TFAvailable);
    bind("TFDone", TFDone);
    bind("ButtonInfos", ButtonInfos);
}

void UIFormActiveEntityItem::Init(Ref<UIFormActiveEntity> page, const SaveItemPtr& item, int step) {
    control = page;
    index = step;
    PartItem->Init(item);
    Mathu::AddButton(ButtonAward, {this, [this] { control->OnAward(index); }});
}

void UIFormActiveEntityItem::SetState(State type) {
    TextTitle->SetText(ButtonInfos.at(ToInt(type)));
    ButtonAward->SetInteractable(type == State::Available);
    TFAvailable->SetActive(type == State::Available);
    TFDone->SetActive(type == State::Done);
}

void UIFormActiveEntity::Bind(engine::Binder& bind) {
    UIFormActiveAD::Bind(bind);
    bind("Items", Items);
    bind("Key", Key);
}

void UIFormActiveEntity::Init() {
    using enum UIFormActiveEntityItem::State;
    UIFormActiveAD::Init();
    const int claimed = PlayerSystem::GetActiveKey(Key);
    for (int i = 0; i < std::ssize(Items); ++i) {
        Items[i]->Init(this, Goods().at(i), i);
        Items[i]->SetState(i < claimed ? Done : i == claimed ? Available : Locked);
    }
}

const SaveItemList& UIFormActiveEntity::Goods() const {
    return GlobalSystem::Data().Active_Entity_Award;
}

void UIFormActiveEntity::OnAward(int index) {
    ADSystem::LoadAD({this, [this, index] { OrderAward(index, 1); }});
}

void UIFormActiveEntity::OrderAward(int Type, int odd) {
    UIFormActiveAD::OrderAward(Type, odd);
    UISystem::GetTipAward({Goods().at(Type)});
    PlayerSystem::SetActiveKey(Key, Type + 1);
    Init();
}

void UIFormActiveEntityStore::Bind(engine::Binder& bind) {
    UIFormActiveEntity::Bind(bind);
    bind("Title", Title);
    bind("ButtonStore", ButtonStore);
}

void UIFormActiveEntityStore::Init() {
    UIFormActiveEntity::Init();
    Mathu::AddButton(ButtonStore, {this, &UIFormActiveEntityStore::OnStore});
}

const SaveItemList& UIFormActiveEntityStore::Goods() const {
    return GlobalSystem::Data().Active_Entity_Award_SHJ;
}

DataStore UIFormActiveEntityStore::Store() const {
    return {.ID = Title, .Name = Title, .IsCustomDD = true, .Items = GlobalSystem::Data().Active_Entity_Store};
}

void UIFormActiveEntityStore::OnStore() {
    const DataStore store = Store();
    UIFormStore::Open(&store, true, true);
}
