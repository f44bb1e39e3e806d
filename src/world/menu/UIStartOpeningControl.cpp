/*
 * Switches between the opening and the menu, using a static flag that outlives the scene, so a
 * later start goes straight to the menu. When the presentation time is up, initialized data brings
 * up the hint and waits for a double tap, while other data ends the opening at once. Each switch
 * to the menu also turns the audio on and calls NewGame.
 */
#include "world/menu/UIStartOpeningControl.h"

#include "data/GlobalCache.h"
#include "data/config/GlobalSystem.h"
#include "engine/core/Time.h"
#include "engine/widgets/Button.h"
#include "frame/audio/AudioSystem.h"
#include "frame/helpers/Mathu.h"

void UIStartOpeningControl::Bind(engine::Binder& bind) {
    bind("TFMain", TFMain);
    bind("TFMain2", TFMain2);
    bind("TFMain3", TFMain3);
    bind("TFHint", TFHint);
    bind("Button", Button);
    bind("PresentationTime", PresentationTime);
}

void UIStartOpeningControl::OnStarted() {
    SetState(!IsShow);
    Mathu::AddButton(Button, {this, &UIStartOpeningControl::OnStartGame});
    Delay(PresentationTime, [this] { EndPresentation(); });
}

void UIStartOpeningControl::EndPresentation() {
    if (IsShow) return;
    if (GlobalCache::Data().IsInit) return TFHint->SetActive(true);
    OnOpeningEnd();
}

void UIStartOpeningControl::SetState(bool isState) {
    TFMain->SetActive(isState);
    TFMain2->SetActive(!isState);
    TFMain3->SetActive(false);
    AudioSystem::SetAudio(!isState);
    if (!isState) GlobalCache::Data().NewGame(true);
}

void UIStartOpeningControl::OnStartGame() {
    if (!GlobalCache::Data().IsInit) return;
    const float now = engine::Time::Now();
    // With a window of 0.5, taps at 10.0 and 10.3 leave; after 10.0 and 10.8 the second counts as
    // a new first tap.
    if (now - Timer > GlobalSystem::Data().UI_Opening_Click_Time) {
        Timer = now;
        return;
    }
    OnOpeningEnd();
    // Has to follow OnOpeningEnd, whose SetState switches TFMain3 off.
    OnOpeningEnd2();
    AudioSystem::Play(AudioUIType::Button);
}

void UIStartOpeningControl::OnOpeningEnd() {
    IsShow = true;
    SetState(false);
}

void UIStartOpeningControl::OnOpeningEnd2() {
    TFMain2->SetActive(true);
    TFMain3->SetActive(true);
}
