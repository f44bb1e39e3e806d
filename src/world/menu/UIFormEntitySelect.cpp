/*
 * Shows one starter at a time and hands the chosen index on to GlobalCache. The choice starts at
 * DefaultStarter and changes with each button. Pressing start opens a message that carries copies
 * of the index and the listeners, and the game data is set up from these when the message's action
 * runs.
 */
#include "world/menu/UIFormEntitySelect.h"

#include "data/DataSystem.h"
#include "data/GlobalCache.h"
#include "data/config/GlobalSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/audio/AudioSystem.h"
#include "frame/helpers/Mathu.h"
#include "ui/UISystem.h"
#include "world/menu/UIStartGameControl.h"

namespace {

// Counted from zero, so this is the second starter.
constexpr int DefaultStarter = 1;

}  // namespace

void UIFormEntitySelect::Bind(engine::Binder& bind) {
    UIFormFloatCall::Bind(bind);
    bind("ButtonSelect", ButtonSelect);
    bind("TFSelect", TFSelect);
    bind("ImageSelect", ImageSelect);
    bind("TextName", TextName);
    bind("TextInfo", TextInfo);
    bind("ButtonStart", ButtonStart);
}

void UIFormEntitySelect::OnCreated() {
    UIFormFloatCall::OnCreated();
    for (int i = 0; i < std::ssize(ButtonSelect); ++i) {
        Mathu::AddButton(ButtonSelect[i], {this, [this, i] { OnSelect(i); }});
    }
    Mathu::AddButton(ButtonStart, {this, &UIFormEntitySelect::OnClick});
}

void UIFormEntitySelect::Init() {
    UIFormFloatCall::Init();
    OnSelect(DefaultStarter);
}

// The index is used for both the marks and the configured starters, so the two lists must match
// the buttons in order and length. An index beyond either list makes at() throw.
void UIFormEntitySelect::OnSelect(int index) {
    Mathu::SetActive(TFSelect, false);
    TFSelect.at(index)->SetActive(true);
    Index = index;

    const DataEntity* species = DataSystem::GetEntity(GlobalSystem::Data().Entity_Init_Select.at(index));
    ImageSelect->SetSprite(species->Icon);
    TextName->SetText(species->Name);
    TextInfo->SetText(species->Text());

    AudioSystem::Play(AudioUIType::Button);
    // Ends a punch that is still running, so that quick clicks do not start a new one from a
    // half-changed scale.
    engine::Tween::KillAll(ImageSelect->GetNode(), true);
    engine::tween::PunchScale(ImageSelect->GetNode(), {-0.08f, 0.14f}, 0.35f, 6);
}

void UIFormEntitySelect::OnClick() {
    // The form is gone by the time the message is closed, so its choice and its listeners travel with the message.
    UISystem::GetTip("妈妈：\n孩子，在外面一定要注意安全，别逞能！去吧。",
                     Action::Unowned([index = Index, call = Call] {
                         // Runs before the listeners and the menu refresh, since Refresh reads
                         // GlobalCache to decide which entries to enable.
                         GlobalCache::Data().InitEntity(index);
                         call.Invoke();
                         UIStartGameControl::RefreshInScene();
                     }));
    UISystem::PushUIForm(this);
}

void UIFormEntitySelect::OnClose() {
    UIFormFloatCall::OnClose();
    UISystem::PushUIForm(this);
}
