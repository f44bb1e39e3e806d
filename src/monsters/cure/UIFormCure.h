// The party with its HP bars. At a healer's, a tap on anyone heals them all; opened from the bag, each tap uses one
// item on the tapped monster, unless the item would be wasted.
#pragma once

#include "data/Fwd.h"
#include "ui/forms/UIFormFloatCall.h"

class UIFormCureItem;

enum class UIFormCureType { Cure, Item };

class UIFormCure : public UIFormFloatCall {
public:
    using UIFormFloatCall::Init;

    void Bind(engine::Binder& bind) override;
    void OnCreated() override;
    void Recycle() override;
    void OnClose() override;

    // Both forget the close callback. With `opensDetail`, effort and experience are shown on the detail form.
    void Init(UIFormCureType type);
    void Init(SaveItemPtr stack, bool opensDetail);
    void RefreshState();
    void RefreshUI() { RefreshState(); }

    // Answers whether the slot should bounce.
    bool OnSelect(UIFormCureItem& slot);

private:
    void CureAll();
    // Why the item would be wasted on the monster, or nothing.
    std::string Refusal(const DataItem& item) const;
    // Changes the main talent, or says why not.
    bool UseTalent(const DataItem& item);
    void OfferSkill(const DataItem& item);
    void ShowGain(const DataItem& item);
    void Apply(const DataItem& item);
    void RemoveItem();
    void OnSelectCancel();
    void OnOver() { OnClose(); }

    std::vector<Ref<UIFormCureItem>> Items;
    Ref<engine::Text> TextTip, TextItem;
    Ref<engine::Image> ImageItem;
    std::vector<Ref<Node>> TFCureMode, TFItemMode;

    UIFormCureType Type = UIFormCureType::Cure;
    SaveItemPtr save;
    SaveEntityPtr entity;  // tapped last
    bool isOpenUI = false;
    bool isUsedUp = false;  // the player has been told so
    bool IsAutoClose = false;
};
