/*
 * Shows one line per speaker: it closes that speaker's other bubble, places this one, and starts
 * the typing and the closing timer side by side.
 */
#include "ui/floating/UIFloatingDialogue.h"

#include "data/config/GlobalSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Text.h"
#include "frame/TimeSystem.h"
#include "frame/helpers/LocalString.h"
#include "frame/helpers/Maths.h"

void UIFloatingDialogue::Bind(engine::Binder& bind) {
    UIFloatingBase::Bind(bind);
    bind("TextHint", TextHint);
}

void UIFloatingDialogue::Init(Vec2 point, const std::string& str, int length) {
    // A speaker says one thing at a time.
    speaker = point;
    for (const auto& other : GetNode().Parent()->GetAllInChildren<UIFloatingDialogue>()) {
        if (other != this && other->speaker == speaker) other->Push();
    }

    // The bubble's last line may still be typing.
    engine::Tween::KillAll(TextHint);
    // Set before Init, whose layout rebuild needs the full text to size the bubble.
    TextHint->SetText(Maths::GetStringOfAutoLine(LocalString::Get(str), length));
    Init(UIFloatTFType::Fixed);
    SetPositionWord(point);

    const GlobalConfigData& config = GlobalSystem::Data();
    const auto count = static_cast<float>(TextHint->CharacterCount());
    const auto type = [text = TextHint](float typed) {
        text->SetVisibleCharacters(static_cast<int>(std::ceil(typed)));
    };
    type(0);
    // The duration grows with the text: at 0.05 a character, 40 characters take 2 seconds.
    engine::tween::Value(TextHint, 0, count, config.UI_Text_Speed * count, type);
    // WhileShown keeps this timer from closing a later showing of the same bubble.
    TimeSystem::AddEvent(WhileShown([this] { Push(); }), config.UI_Text_Timer);
}
