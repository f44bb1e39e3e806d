// The monster book: every species, a dozen to a page, in one of three orders and filtered by element and egg group.
// Species that the player has never owned are silhouettes.
#pragma once

#include "data/Fwd.h"
#include "data/records/Columns.h"
#include "ui/forms/UIFormFloat.h"

class UIFormBookEntityItem;

// All is the sum of the base stats.
enum class UIFormBookOrderType { ID, Weight, All };

class UIFormBook : public UIFormFloat {
public:
    void Bind(engine::Binder& bind) override;
    void OnCreated() override;
    void Init() override;
    void Recycle() override;
    void OnClose() override;
    void OnCurOver() { OnClose(); }

    void OnSelect(UIFormBookEntityItem& cell);

private:
    static constexpr int Count = 12;  // the most cells on a page

    void InitDropType();
    void InitDropTypeEgg();
    void OnSetType(int value);
    void OnSetTypeEgg(int value);
    void OnSetOrder(UIFormBookOrderType type);
    // Turns by that many pages.
    void OnSetPage(int value);
    void RefreshEntityList();
    void InitEntity(int page);
    void SelectFirstEntity();
    void RecycleCells();
    std::vector<const DataEntity*> GetOrder() const;

    std::vector<Ref<UIFormBookEntityItem>> Entitys;
    std::vector<Ref<engine::Button>> Buttons;  // the three orders; first, previous, next and last page
    std::vector<Color> ColorOrders;            // idle, current
    Ref<UIPartEntity> PartEntityInfo;
    Ref<engine::Dropdown> DropType, DropTypeEgg;
    Ref<engine::Text> TextPage;
    Ref<Node> TFEmpty;

    UIFormBookOrderType Type = UIFormBookOrderType::ID;
    DataEntityClassType TypeClass = DataEntityClassType::All;
    DataEntityEggType TypeEgg = DataEntityEggType::All;
    Ref<UIFormBookEntityItem> Select;
    int Page = 0;
};
