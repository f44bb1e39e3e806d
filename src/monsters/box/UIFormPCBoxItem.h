// The widgets of the storage box: a slot with its marks, a plain slot, and the picture of the monster in hand.
#pragma once

#include "data/Fwd.h"
#include "frame/Prelude.h"
#include "ui/Fwd.h"

class UIFormPCBox;

class UIFormPCBoxItem : public engine::Component {
public:
    // What a tap does: select, turn the release mark over, or nothing.
    enum class ClickType { None, Click, No };

    void Bind(engine::Binder& bind) override;

    void Init(UIFormPCBox& form, SaveEntityBoxItemPtr slot);
    // Makes the slot look empty. It keeps its record.
    void Recycle();
    void OnSelect();
    void OnCancel();
    // Sets the release mark, if this slot takes one.
    void OnClickExit(bool state);

    bool IsNull() const;
    bool IsLock() const;
    // Whether its monster is ordinary enough to be released along with others.
    bool MayGo() const;
    Vec2 Centre() const;

    SaveEntityBoxItemPtr Data;
    std::vector<Color> Colors;  // normal, highlighted
    bool IsClick = false;       // marked for release

private:
    void ShowMonster(SaveEntity& monster);
    void OnClick();

    Ref<engine::Image> ImageHead, ImageBack, ImageBoss, ImageLevel;
    Ref<engine::Button> Button;
    Ref<engine::Toggle> ToggleClick, ToggleLock;
    Ref<Node> TFLock;
    std::vector<Color> ColorLevel;  // by grade
    bool IsClickLockNo = false;     // never takes a release mark

    Ref<UIFormPCBox> control;
    ClickType IsClickState = ClickType::None;
};

// A slot that only shows a monster.
class UIFormPCBoxEntityItem : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;

    void Init(UIFormPCBox& form, SaveEntityPtr monster);
    void SetState(bool state);
    void OnSelect();
    void OnCancel() { SetState(false); }
    void Recycle() { SetState(false); }

private:
    Ref<engine::Image> ImageHead, ImageBack;
    Ref<engine::Button> Button;
    std::vector<Color> Colors;  // normal, highlighted
    Ref<UIFormPCBox> control;
    SaveEntityPtr save;
};

class UIFormPCBoxSelectItem : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;

    // `point` is on the screen.
    void Init(SaveEntityBoxItemPtr slot, Vec2 point);
    void Recycle() { GetNode().SetActive(false); }
    bool IsNull() const;

private:
    Ref<engine::Image> ImageHead;
    SaveEntityBoxItemPtr Data;
};
