#include "world/events/UIFormActive.h"

#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/audio/AudioSystem.h"
#include "frame/helpers/Mathu.h"
#include "ui/UISystem.h"
#include "world/events/UIFormActiveAD.h"
#include "world/store/UIFormStore.h"

namespace {
constexpr float TabSeconds = 0.3f;
}

void UIFormActiveButtonItem::Bind(engine::Binder& bind) {
    bind("TextName", TextName);
    bind("ImageBack", ImageBack);
    bind("ButtonClick", ButtonClick);
    bind("Rect", Rect);
    bind("Colors", Colors);
    bind("Sizes", Sizes);
}

void UIFormActiveButtonItem::Init(Ref<UIFormActive> form, int index) {
    control = form;
    Mathu::AddButton(ButtonClick, {this, [this, index] { control->OnClick(static_cast<UIActiveType>(index)); }});
}

void UIFormActiveButtonItem::SetSelected(bool isSelected) {
    TextName->SetTint(Colors.at(!isSelected));
    ImageBack->SetTint(Colors.at(isSelected));
    engine::Tween::KillAll(Rect);
    engine::tween::SizeDelta(Rect, Sizes.at(isSelected), TabSeconds);
}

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

    if (type == UIActiveType::Store) return Store->InitActive();
    for (const auto& page : {Day, Play, Game, Entity, View, EntityStore}) {
        if (page->IsRunning()) page->Init();
    }
}
