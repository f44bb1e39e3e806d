// Lets the player pick one monster from the party or a page of the box. Those that the caller excludes stay in view,
// greyed and with the reason. A pick does not run the close callback; closing without one does.
#pragma once

#include "data/records/Columns.h"
#include "frame/helpers/EntityPoolControl.h"
#include "ui/MonsterScreens.h"
#include "ui/tips/UITip.h"

class UITipEntitySelectItem;

class UITipEntitySelect : public UITip {
public:
    using UITip::Init;

    UITipEntitySelect() { Offset = {8, -8}; }
    void Bind(engine::Binder& bind) override;
    void Init(EntityCallback call, const SaveEntityList& filters, EntityFilterTip reason);
    void InitBoxItem(EntitySlotCallback call, const SaveEntityList& filters, EntityFilterTip reason);
    void OnClose() override { Close(true); }

    void OnSelect(const UITipEntitySelectItem& item);

private:
    using Cells = std::vector<Ref<UITipEntitySelectItem>>;

    void Open(const SaveEntityList& filters, EntityFilterTip reason);
    void InitFilters(const SaveEntityList& filters, EntityFilterTip reason);
    void InitButtons();
    void InitPools();
    void InitList();
    Cells InitItems(const std::vector<SaveEntityBoxItemPtr>& slots, EntityPoolControl& pool);
    void InitDropBox();
    void RefreshBoxItems();
    void InitDefaultSelect() { SelectFirstOf(items); }
    void InitDefaultBoxSelect() { SelectFirstOf(boxItems); }
    void SelectFirstOf(const Cells& cells);
    void ShowSelection();
    void RefreshInfo(const SaveEntityPtr& save);

    void OnDropBox(int value);
    void OnEnter();
    void Close(bool runCloseCall);
    void RecyclePools();

    bool IsFiltered(const SaveEntityPtr& save) const;
    std::string GetFilterTip(const SaveEntityPtr& save) const;

    Ref<engine::Text> TextTitle, TextBase, TextInfo;
    Ref<engine::Image> ImagePortrait;
    Ref<UITipEntitySelectItem> PrefBag, PrefBox;
    Ref<engine::Dropdown> DropBox;
    Ref<engine::Button> ButtonClose, ButtonEnter;

    EntityPoolControl EPCBag, EPCBox;
    Cells items;  // the party's, then boxItems
    Cells boxItems;
    std::vector<int> boxPages;  // those that hold a monster
    int boxPage = -1;
    bool isRefreshDropBox = false;
    SaveEntityList filterEntitys;
    EntityFilterTip filterTip;
    SaveEntityBoxItemPtr select;
    EntityCallback callEntity;
    EntitySlotCallback callBoxItem;
};
