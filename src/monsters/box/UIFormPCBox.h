// The storage box, a page at a time, beside the party. One tap lifts a monster and the next puts it down; in the two
// other modes a tap locks it or marks it for release.
#pragma once

#include "data/Fwd.h"
#include "ui/forms/UIFormFloatCall.h"

class UIFormPCBoxItem;
class UIFormPCBoxSelectItem;

class UIFormPCBox : public UIFormFloatCall {
public:
    void Bind(engine::Binder& bind) override;
    void OnCreated() override;
    void Init() override;
    void Recycle() override;
    void OnClose() override;
    void OnCurOver() { OnClose(); }

    // A tap on a slot.
    void OnSelect(UIFormPCBoxItem& Target);

    // The highest grade that a monster released along with others may have.
    static int ExitEntityScore();

    bool IsClick = false;  // release mode
    bool IsLock = false;   // lock mode; never both

private:
    void OnPage(int page);
    void RecycleList(bool isClearPage);
    // Null for a slot of another page.
    Ref<UIFormPCBoxItem> WidgetOf(const SaveEntityBoxItem& slot) const;
    std::vector<Ref<UIFormPCBoxItem>> AllWidgets() const;
    void ShowMode();

    // Shows the slot's monster on the card.
    void OnSelect(const SaveEntityBoxItemPtr& data);
    // Lifts the monster at which the detail form was closed.
    void OnSelect(const SaveEntityPtr& save);
    void SelectFirst();
    void OnSelectUI(UIFormPCBoxItem& Target);
    void OnReplace(SaveEntityBoxItemPtr saveSelect, UIFormPCBoxItem& Target);
    // Repaints one slot.
    void OnSelectCancel(const SaveEntityBoxItemPtr& save);
    // Drops the hold.
    void OnSelectCancel();
    void PutBack();

    void OnOrder();
    void OnOrderLock();
    void OnClickExit();
    void OnClickExitAll();
    void OnClickExitOK();
    void OnClickExitOK2();
    void OnReleased();

    std::vector<Ref<engine::Button>> ButtonPages;
    std::vector<Ref<UIFormPCBoxItem>> listBag, list;
    Ref<UIPartEntity> PartEntityInfo;
    Ref<UIFormPCBoxSelectItem> SelectUI;
    Ref<engine::Button> ButtonClickExit, ButtonClickExitOK, ButtonClickExitAll, ButtonOrder, ButtonLock;
    std::vector<Ref<Node>> TFMoveMode, TFLockMode, TFExitMode;  // the labels and hints of each mode

    SaveEntityBoxItemPtr SelectSave;  // the held slot
    int Page = 0;
};
