/*
 * Runs the inherited ladder on another list by overriding Goods, and adds a button that opens a
 * shop built when it is pressed. The progress key is bound by the base, so the template must give
 * this page its own key for the two ladders to count apart.
 */
#include "world/events/UIFormActiveEntityStore.h"

#include "data/config/GlobalSystem.h"
#include "engine/widgets/Button.h"
#include "frame/helpers/Mathu.h"
#include "world/store/UIFormStore.h"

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

// Title is the shop's ID as well as its name, so a new caption also changes the ID.
DataStore UIFormActiveEntityStore::Store() const {
    return {.ID = Title, .Name = Title, .IsCustomDD = true, .Items = GlobalSystem::Data().Active_Entity_Store};
}

void UIFormActiveEntityStore::OnStore() {
    const DataStore store = Store();
    UIFormStore::Open(&store, true, true);
}
