/*
 * Runs a ladder of rewards whose progress is a single saved count. Init turns that count into a
 * state for each item, a press loads an advertisement, and its callback shows the reward, saves
 * the new count and runs Init again.
 */
#include "world/events/UIFormActiveEntity.h"

#include "data/config/GlobalSystem.h"
#include "data/player/PlayerSystem.h"
#include "frame/ads/ADSystem.h"
#include "ui/UISystem.h"
#include "world/events/UIFormActiveEntityItem.h"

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
        // The goods list must be at least as long as Items, because at() throws past its end.
        Items[i]->Init(this, Goods().at(i), i);
        // With a count of 2, items 0 and 1 are Done, item 2 is Available and the rest are Locked.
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
    // Must be saved before Init reads it back: claiming step 2 stores 3, which opens step 3.
    PlayerSystem::SetActiveKey(Key, Type + 1);
    Init();
}
