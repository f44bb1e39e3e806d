// The opening screen, shown once in each run of the program. A returning player leaves it with a double tap;
// for a new one it ends by itself.
#pragma once

#include "frame/Prelude.h"

namespace engine {
class Button;
}

class UIStartOpeningControl : public engine::Component {
public:
    // The opening has been left in this run.
    inline static bool IsShow = false;

    void Bind(engine::Binder& bind) override;
    void OnStarted() override;

    // True shows the opening, false the menu.
    void SetState(bool isState);
    void OnStartGame();
    void OnOpeningEnd();
    void OnOpeningEnd2();

private:
    void EndPresentation();

    Ref<Node> TFMain;   // the opening
    Ref<Node> TFMain2;  // the menu
    Ref<Node> TFMain3;  // the greeting for a returning player
    Ref<Node> TFHint;   // asks for the double tap
    Ref<engine::Button> Button;
    float PresentationTime = 2;  // seconds
    float Timer = 0;             // when the first tap of a pair came
};
