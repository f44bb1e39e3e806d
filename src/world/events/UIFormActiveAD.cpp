/*
 * Connects whichever award buttons a page has and plays the page's music and its award sound. The
 * plain button leads straight to OnAward, while the other one loads an advertisement first and
 * reaches OrderAwardAD through the callback.
 */
#include "world/events/UIFormActiveAD.h"

#include "engine/widgets/Button.h"
#include "frame/ads/ADSystem.h"
#include "frame/audio/AudioSystem.h"
#include "frame/helpers/Mathu.h"
#include "ui/parts/UIPartEntityItem.h"
#include "world/FormMusic.h"

void UIFormActiveAD::Bind(engine::Binder& bind) {
    bind.Optional("ButtonAward", ButtonAward);
    bind.Optional("ButtonAwardAD", ButtonAwardAD);
    bind.Optional("Audio", Audio);
}

void UIFormActiveAD::Init() {
    Mathu::AddButton(ButtonAward, {this, &UIFormActiveAD::OnAward});
    Mathu::AddButton(ButtonAwardAD, {this, &UIFormActiveAD::OnAwardAD});
    if (Audio) Audio->Play();
}

void UIFormActiveAD::OnAwardAD() {
    ADSystem::LoadAD({this, &UIFormActiveAD::OrderAwardAD});
}

void UIFormActiveAD::OrderAward(int, int) {
    AudioSystem::Play(AudioUIType::Victory);
}

// Stops at the shorter of the two lists, so surplus cells keep what they showed before.
void UIFormActiveAD::ShowGoods(const std::vector<Ref<UIPartEntityItem>>& cells, const SaveItemList& goods) {
    for (size_t i = 0; i < std::min(cells.size(), goods.size()); ++i) cells[i]->Init(goods[i]);
}
