// The player's items, one kind to a page. Eggs hatch and teleport stones act right here; any other usable item is
// handed to the cure form. A tap on a quick slot puts the selected item into it.
#pragma once

#include "data/Fwd.h"
#include "data/records/Columns.h"
#include "frame/helpers/EntityPoolControl.h"
#include "ui/forms/UIFormFloatCall.h"

class UIFormBagEquipItem;
class UIFormBagItem;

class UIFormBag : public UIFormFloatCall {
public:
    void Bind(engine::Binder& bind) override;
    void OnCreated() override;
    void Init() override;
    void Recycle() override;
    void OnClose() override;

    void OnPage(DataItemUseType type);
    void InitList();
    void OnSelect(UIFormBagItem& entry);
    void OnSelect(UIFormBagEquipItem& slot);
    // With `isOpenUI`, the monster that comes of it is shown on the detail form.
    void OnUse(bool isOpenUI);
    void OnUseCall(bool isRemove);
    void OnDelete();
    void OnDelete2();
    // Rebuilds the page, which selects its first entry.
    void RefreshItem() { InitList(); }

private:
    // Null unless the selected stack still holds something.
    SaveItemPtr SelectedStack() const;
    void ClearSelection();
    void OpenCure(const SaveItemPtr& stack, bool isOpenUI);
    void Hatch(const SaveItemPtr& stack, bool isOpenUI);
    void OnFlyMap(const SaveItemPtr& stack);

    Ref<UIFormBagItem> PrefBag;
    Ref<UIPartEntityItem> PartEItem;
    std::vector<Ref<UIFormBagEquipItem>> EquipItems;
    Ref<engine::Text> TextGold;
    Ref<engine::Button> ButtonUse, ButtonUse2, ButtonDelete;
    std::vector<Ref<engine::Button>> ButtonPages;  // by DataItemUseType
    std::vector<Color> ColorPages;                 // normal, chosen
    Ref<engine::ScrollView> Scroll;
    std::vector<Ref<Node>> TFEmpty;  // shown on a page without items

    EntityPoolControl EPC;
    std::vector<Ref<UIFormBagItem>> List;
    Ref<UIFormBagItem> Select;
    Ref<UIFormBagEquipItem> SelectItem;  // the slot filled last
    DataItemUseType PageType = DataItemUseType::Cure;
};
