// The tabs over the order panel. The chosen one stands taller than the rest.
#pragma once

#include "frame/Prelude.h"
#include "ui/Fwd.h"
#include "ui/battle/MenuOptionType.h"

class UIMenuOptionControl : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;
    void Init(Ref<UIStateControl> owner);

    // Locking turns to the partners and leaves only the way out.
    void OrderLock(bool isLock);
    bool IsLock() const { return isLocked; }
    // Unlocks, and turns to the skills.
    void ReturnMain();
    // While the computer plays the player's side, the way out is the only tab, and it stays chosen. Locking and
    // unlocking then change nothing that shows.
    void OrderAuto();

private:
    void OnClick(MenuOptionType type);
    // Only how the tabs look.
    void ShowChosen(MenuOptionType type);
    void RefreshInteractable();
    Ref<engine::Button> ButtonExit() const { return Buttons.at(ToInt(MenuOptionType::Exit)); }

    std::vector<Ref<engine::Button>> Buttons;  // by MenuOptionType
    // Of an idle tab, and of the chosen one.
    std::vector<Vec2> Sizes;
    std::vector<Color> Colors, TextColors;

    Ref<UIStateControl> control;
    bool isLocked = false;
    bool isAuto = false;
};
