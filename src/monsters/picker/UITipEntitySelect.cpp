/*
 * Lets the player choose one monster from the bag or from a page of the box and hands it to the
 * caller as a monster or as its slot. Open sets up filters, pools and cells in that order, since
 * cells are drawn from the pools and depend on the filters for whether they may be chosen. A
 * choice goes through OnSelect to ShowSelection, which marks the cell and refreshes the
 * description. OnEnter reports the choice, and Close drops the state of the opening.
 */
#include "monsters/picker/UITipEntitySelect.h"

#include <map>

#include "data/Format.h"
#include "data/GlobalCache.h"
#include "data/monster/SaveEntity.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "frame/helpers/Mathu.h"
#include "monsters/ScreenHelpers.h"
#include "monsters/picker/MonsterSummary.h"
#include "monsters/picker/UITipEntitySelectItem.h"
#include "ui/UISystem.h"
#include "ui/parts/Slots.h"

void UITipEntitySelect::Bind(engine::Binder& bind) {
    UITip::Bind(bind);
    bind.Optional("TextTitle", TextTitle);
    bind.Optional("TextBase", TextBase);
    bind.Optional("TextInfo", TextInfo);
    bind.Optional("ImagePortrait", ImagePortrait);
    bind.Optional("PrefBag", PrefBag);
    bind.Optional("PrefBox", PrefBox);
    bind.Optional("DropBox", DropBox);
    bind.Optional("ButtonClose", ButtonClose);
    bind.Optional("ButtonEnter", ButtonEnter);
}

void UITipEntitySelect::Init(EntityCallback call, const SaveEntityList& filters, EntityFilterTip reason) {
    callEntity = std::move(call);
    // The two ways of opening exclude each other: clearing the other callback keeps OnEnter from
    // running one left by an earlier opening.
    callBoxItem = {};
    Open(filters, std::move(reason));
}

void UITipEntitySelect::InitBoxItem(EntitySlotCallback call, const SaveEntityList& filters, EntityFilterTip reason) {
    callEntity = {};
    callBoxItem = std::move(call);
    Open(filters, std::move(reason));
}

void UITipEntitySelect::Open(const SaveEntityList& filters, EntityFilterTip reason) {
    Init(UIFloatTFType::Center);
    InitFilters(filters, std::move(reason));
    InitButtons();
    InitPools();
    InitList();
    InitDefaultSelect();
}

void UITipEntitySelect::InitFilters(const SaveEntityList& filters, EntityFilterTip reason) {
    filterEntitys.clear();
    filterTip = std::move(reason);
    for (const SaveEntityPtr& monster : filters) {
        // IsFiltered looks in the list being built, so null entries and repeats of a monster
        // already in it are dropped.
        if (!IsFiltered(monster)) filterEntitys.push_back(monster);
    }
}

bool UITipEntitySelect::IsFiltered(const SaveEntityPtr& save) const {
    // filterEntitys holds the monsters that can't be chosen. They are matched by SID, so another
    // object for the same monster counts too.
    const auto isSame = [&](const SaveEntityPtr& other) { return SaveDBase::IsSameSID(other.get(), save.get()); };
    return !save || std::ranges::any_of(filterEntitys, isSame);
}

std::string UITipEntitySelect::GetFilterTip(const SaveEntityPtr& save) const {
    if (!save) return "数据异常";
    const std::string reason = filterTip ? filterTip(save) : "";
    return reason.empty() ? "不可选择" : reason;
}

void UITipEntitySelect::InitButtons() {
    Mathu::AddButton(ButtonClose, {this, &UITipEntitySelect::OnClose});
    Mathu::AddButton(ButtonEnter, {this, &UITipEntitySelect::OnEnter});
}

void UITipEntitySelect::InitPools() {
    RecyclePools();
    if (PrefBag) EPCBag.Reset(PrefBag);
    if (PrefBox) EPCBox.Reset(PrefBox);
}

void UITipEntitySelect::RecyclePools() {
    EPCBag.Recycle();
    EPCBox.Recycle();
    items.clear();
    boxItems.clear();
}

void UITipEntitySelect::InitList() {
    select = nullptr;
    if (PrefBag) InitItems(GlobalCache::Data().EntityBag, EPCBag);
    InitDropBox();
    RefreshBoxItems();
}

UITipEntitySelect::Cells UITipEntitySelect::InitItems(const std::vector<SaveEntityBoxItemPtr>& slots,
                                                      EntityPoolControl& pool) {
    Cells cells;
    for (const auto& slot : slots) {
        const bool isTaken = slot && !slot->IsNull();
        const bool isExcluded = isTaken && IsFiltered(slot->Save);
        const auto cell = pool.Get<UITipEntitySelectItem>();
        // An excluded monster still gets a cell, with the reason, and an empty slot gets one that
        // can't be selected.
        cell->Init(this, slot, isTaken && !isExcluded, isExcluded, isExcluded ? GetFilterTip(slot->Save) : "");
        cells.push_back(cell);
        items.push_back(cell);
    }
    return cells;
}

void UITipEntitySelect::InitDropBox() {
    std::map<int, int> monstersByPage;
    for (const auto& slot : GlobalCache::Data().EntityBox) {
        if (!slot->IsNull()) ++monstersByPage[slot->Page];
    }
    boxPages.clear();
    std::vector<engine::Dropdown::Option> options;
    // The map runs in page order and holds only pages with a monster, so an option's position is
    // not its page: with 3 monsters on page 0 and 1 on page 2, option 1 reads 3号箱子（1只） and
    // boxPages turns it back into 2.
    for (const auto& [page, monsters] : monstersByPage) {
        boxPages.push_back(page);
        options.push_back({Format("{0}号箱子（{1}只）", page + 1, monsters)});
    }
    boxPage = boxPages.empty() ? -1 : boxPages.front();
    if (!DropBox) return;

    isRefreshDropBox = true;
    if (options.empty()) options.push_back({"无妖怪箱子"});
    DropBox->SetOptions(std::move(options));
    DropBox->SetInteractable(!boxPages.empty());
    DropBox->SetValueSilently(0);
    DropBox->OnValueChanged.Set({this, &UITipEntitySelect::OnDropBox});
    isRefreshDropBox = false;
}

void UITipEntitySelect::RefreshBoxItems() {
    // Box cells form the tail of items, as the bag's are added first. With 6 bag and 30 box cells
    // the list is cut from 36 to 6.
    items.resize(items.size() - boxItems.size());
    boxItems.clear();
    EPCBox.Recycle();
    if (boxPage < 0 || !PrefBox) return;
    // A copy of the slot list, so the filter and sort below leave the saved box untouched.
    auto page = GlobalCache::Data().EntityBox;
    std::erase_if(page, [this](const auto& slot) { return slot->Page != boxPage; });
    std::ranges::stable_sort(page, {}, &SaveEntityBoxItem::Index);
    boxItems = InitItems(page, EPCBox);
}

void UITipEntitySelect::OnDropBox(int value) {
    if (isRefreshDropBox || value < 0 || value >= std::ssize(boxPages)) return;
    boxPage = boxPages[value];
    RefreshBoxItems();
    // A choice from the bag survives the page change and only needs marking again; one from the
    // box has lost its cell, so the default choice is made anew.
    if (select && select->IsBag()) return ShowSelection();
    InitDefaultBoxSelect();
}

void UITipEntitySelect::SelectFirstOf(const Cells& cells) {
    for (const auto& cell : cells) {
        if (cell->CanSelect()) return OnSelect(*cell);
    }
    select = nullptr;
    ShowSelection();
}

void UITipEntitySelect::OnSelect(const UITipEntitySelectItem& item) {
    if (!item.CanSelect()) return;
    screens::PlayClick();
    select = item.Data;
    ShowSelection();
}

void UITipEntitySelect::ShowSelection() {
    for (const auto& cell : items) cell->SetSelect(select && cell->Data == select);
    RefreshInfo(select ? select->Save : nullptr);
}

void UITipEntitySelect::RefreshInfo(const SaveEntityPtr& save) {
    const MonsterSummary summary = MonsterSummary::Of(save);
    slots::SetText(TextBase, summary.Base);
    slots::SetText(TextInfo, summary.Info);
    slots::SetSprite(ImagePortrait, save ? save->Icon() : nullptr);
}

void UITipEntitySelect::OnEnter() {
    if (!select || select->IsNull()) {
        UISystem::GetTip("请选择妖怪");
        return;
    }
    screens::PlayClick();
    // Both callbacks run before Close, which clears them and select.
    callEntity(select->Save);
    callBoxItem(select);
    Close(false);
}

void UITipEntitySelect::Close(bool runCloseCall) {
    RecyclePools();
    select = nullptr;
    callEntity = {};
    callBoxItem = {};
    filterTip = nullptr;
    filterEntitys.clear();
    boxPages.clear();
    boxPage = -1;
    if (DropBox) DropBox->OnValueChanged.Clear();
    // OnEnter passes false, so a confirmed choice skips UITip's OnClose and only pushes the form.
    if (runCloseCall) return UITip::OnClose();
    Push();
}
