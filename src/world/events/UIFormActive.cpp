/*
 * Shows one event page at a time and marks its tab. Each tab gets its index from Init, and OnClick
 * uses the type's number for both the page node and the tab, so PageItems and PageTFs must follow
 * the order of UIActiveType.
 */
#include "world/events/UIFormActive.h"

#include "engine/widgets/Button.h"
#include "frame/audio/AudioSystem.h"
#include "frame/helpers/Mathu.h"
#include "ui/UISystem.h"
#include "world/events/UIFormActiveAD.h"
#include "world/events/UIFormActiveButtonItem.h"
#include "world/store/UIFormStore.h"

void UIFormActive::Bind(engine::Binder& bind) {
    UIFormFloatCall::Bind(bind);
    bind("ButtonClose2", ButtonClose2);
    bind("PageItems", PageItems);
    bind("PageTFs", PageTFs);
    bind("Day", Day);
    bind("Play", Play);
    bind("Game", Game);
    bind("Store", Store);
    bind("Entity", Entity);
    bind("View", View);
    bind("EntityStore", EntityStore);
}

void UIFormActive::OnCreated() {
    UIFormFloatCall::OnCreated();
    Mathu::AddButton(ButtonClose2, {this, &UIFormActive::OnClose});
}

void UIFormActive::Init() {
    UIFormFloatCall::Init();
    for (int i = 0; i < std::ssize(PageItems); ++i) PageItems[i]->Init(this, i);
    // Opening goes through the same path as a tap, so it plays the button sound too.
    OnClick(UIActiveType::Day);
}

void UIFormActive::OnClose() {
    UIFormFloatCall::OnClose();
    UISystem::PushUIForm(this);
}

void UIFormActive::OnClick(UIActiveType type) {
    Mathu::SetActive(PageTFs, false);
    PageTFs.at(ToInt(type))->SetActive(true);
    for (int i = 0; i < std::ssize(PageItems); ++i) PageItems[i]->SetSelected(i == ToInt(type));
    AudioSystem::Play(AudioUIType::Button);

    // The store has its own entry point for this form and skips the loop.
    if (type == UIActiveType::Store) return Store->InitActive();
    for (const auto& page : {Day, Play, Game, Entity, View, EntityStore}) {
        // Only the page whose node was just switched on is running, so the hidden ones are not set
        // up.
        if (page->IsRunning()) page->Init();
    }
}
