/*
 * Shows one page of the storage box beside the bag and lets the player move, lock, sort and
 * release monsters. Most changes end in OnPage, which repaints the controls of the mode and binds
 * the visible widgets to their slots again. A tap comes from a widget to OnSelect: the first
 * stores the slot in SelectSave, the next swaps its monster with the target's. A held monster
 * stays in its slot's record all the while, so putting it back takes only a repaint.
 */
#include "monsters/box/UIFormPCBox.h"

#include "data/GlobalCache.h"
#include "data/config/GlobalSystem.h"
#include "data/monster/SaveEntity.h"
#include "data/player/PlayerSystem.h"
#include "engine/widgets/Button.h"
#include "frame/helpers/Mathu.h"
#include "monsters/ScreenHelpers.h"
#include "monsters/box/UIFormPCBoxItem.h"
#include "ui/UISystem.h"
#include "ui/parts/Choices.h"
#include "ui/parts/UIPartEntity.h"

namespace {

// Empty slots are skipped, so a position in this list is not a slot index.
SaveEntityList MonstersOfPage(int page) {
    SaveEntityList monsters;
    for (const auto& slot : GlobalCache::Data().EntityBox) {
        if (slot->Page == page && !slot->IsNull()) monsters.push_back(slot->Save);
    }
    return monsters;
}

}  // namespace

void UIFormPCBox::Bind(engine::Binder& bind) {
    UIFormFloatCall::Bind(bind);
    bind("ButtonPages", ButtonPages);
    bind("listBag", listBag);
    bind("list", list);
    bind("PartEntityInfo", PartEntityInfo);
    bind("SelectUI", SelectUI);
    bind("ButtonClickExit", ButtonClickExit);
    bind("ButtonClickExitOK", ButtonClickExitOK);
    bind("ButtonClickExitAll", ButtonClickExitAll);
    bind("ButtonOrder", ButtonOrder);
    bind("ButtonLock", ButtonLock);
    bind("TFMoveMode", TFMoveMode);
    bind("TFLockMode", TFLockMode);
    bind("TFExitMode", TFExitMode);
}

int UIFormPCBox::ExitEntityScore() {
    return GlobalSystem::Data().UI_Entity_Exit;
}

void UIFormPCBox::OnCreated() {
    UIFormFloatCall::OnCreated();
    screens::WireEach(ButtonPages, *this, [this](int page) { OnPage(page); });
    Mathu::AddButton(ButtonClickExit, {this, &UIFormPCBox::OnClickExit});
    Mathu::AddButton(ButtonClickExitOK, {this, &UIFormPCBox::OnClickExitOK});
    Mathu::AddButton(ButtonClickExitAll, {this, &UIFormPCBox::OnClickExitAll});
    Mathu::AddButton(ButtonOrder, {this, &UIFormPCBox::OnOrder});
    Mathu::AddButton(ButtonLock, {this, &UIFormPCBox::OnOrderLock});
    Mathu::SetActive(ButtonOrder, true);
}

void UIFormPCBox::Init() {
    UIFormFloatCall::Init();
    // Reset before OnPage, because ShowMode and each widget's Init read these flags.
    IsClick = IsLock = false;
    OnPage(0);
    SelectUI->Recycle();
    SelectFirst();
}

void UIFormPCBox::Recycle() {
    UIFormFloatCall::Recycle();
    IsClick = IsLock = false;
    PutBack();
}

void UIFormPCBox::OnClose() {
    UIFormFloatCall::OnClose();
    UISystem::PushUIForm(this);
    // The form's only call to Save, so moves, locks and releases made here are not saved by the
    // form until it closes.
    GlobalCache::Save();
}

void UIFormPCBox::OnPage(int page) {
    screens::PlayClick();
    // Set before the rest, since Mark and WidgetOf read it to choose the page button and the
    // widgets.
    Page = page;
    ShowMode();
    RecycleList(true);
    screens::Bounce(ButtonPages.at(page)->GetNode(), 0.1f, 0.2f);

    const GlobalCacheData& record = GlobalCache::Data();
    for (const auto* slots : {&record.EntityBox, &record.EntityBag}) {
        for (const auto& slot : *slots) {
            const auto widget = WidgetOf(*slot);
            if (!widget) continue;
            widget->Init(*this, slot);
            // The held slot still has its monster on record, so Init has just drawn it. Emptying
            // the widget again keeps the monster from showing both here and in hand.
            if (slot == SelectSave) widget->Recycle();
        }
    }
}

// The button that leaves a mode stays visible in that mode: release mode hides ButtonLock but
// keeps ButtonClickExit, and lock mode does the reverse.
void UIFormPCBox::ShowMode() {
    Mathu::SetActive(ButtonClickExit, !IsLock);
    Mathu::SetActive(ButtonLock, !IsClick);
    Mathu::SetActive(ButtonClickExitOK, IsClick);
    Mathu::SetActive(ButtonClickExitAll, IsClick);
    Mathu::SetActive(TFMoveMode, !IsLock && !IsClick);
    Mathu::SetActive(TFLockMode, IsLock);
    Mathu::SetActive(TFExitMode, IsClick);
}

// Resets only the highlights; the pictures stay. The page buttons borrow their colours from the
// first box widget, so `list` must not be empty when isClearPage is set.
void UIFormPCBox::RecycleList(bool isClearPage) {
    for (const auto& widget : AllWidgets()) widget->OnCancel();
    if (isClearPage) choices::Mark(ButtonPages, Page, list.front()->Colors);
}

// A bag slot has its widget whatever page is open. An index beyond the widgets makes `at` throw.
Ref<UIFormPCBoxItem> UIFormPCBox::WidgetOf(const SaveEntityBoxItem& slot) const {
    if (slot.IsBag()) return listBag.at(slot.Index);
    return slot.Page == Page ? list.at(slot.Index) : nullptr;
}

std::vector<Ref<UIFormPCBoxItem>> UIFormPCBox::AllWidgets() const {
    auto widgets = listBag;
    widgets.insert(widgets.end(), list.begin(), list.end());
    return widgets;
}

void UIFormPCBox::OnSelect(UIFormPCBoxItem& Target) {
    RecycleList(false);
    // With nothing in hand, an empty slot is only highlighted and a filled one is lifted.
    if (!SelectSave || SelectSave->IsNull()) return Target.IsNull() ? Target.OnSelect() : OnSelectUI(Target);

    // With one monster left in the bag, putting it down on any empty slot is refused. A filled
    // target is fine, because the swap brings another monster back.
    if (Target.IsNull() && SelectSave->IsBag() && GlobalCache::Data().Entitys().size() <= 1) {
        PutBack();
        UISystem::Refuse("背包必须要有一只精灵！");
        return;
    }
    // Tapping the held slot itself also comes here: its monster is swapped with itself and drawn
    // again, which puts it back.
    OnReplace(SelectSave, Target);
    OnSelect(Target.Data);
}

void UIFormPCBox::OnSelect(const SaveEntityBoxItemPtr& data) {
    PartEntityInfo->Init(data->Save, true);
    PartEntityInfo->OnExitAdd({this, &UIFormPCBox::OnReleased});
    // The card gets the monster's neighbours too, taken from the bag or from the slot's own page,
    // and lifts whichever one it hands back.
    PartEntityInfo->InitLook(data->IsBag() ? GlobalCache::Data().Entitys() : MonstersOfPage(data->Page),
                             {this, [this](const SaveEntityPtr& save) { OnSelect(save); }});
}

void UIFormPCBox::OnSelect(const SaveEntityPtr& save) {
    for (const auto& widget : AllWidgets()) {
        if (widget->IsNull() || widget->Data->Save != save) continue;
        // The hold has to go first, or the OnSelect below would swap the two monsters instead of
        // lifting this one. A monster without a visible widget is ignored.
        PutBack();
        return OnSelect(*widget);
    }
}

void UIFormPCBox::SelectFirst() {
    for (const auto& slot : GlobalCache::Data().EntityBag) {
        // This picks the overload that takes a slot, so the card changes but nothing is lifted.
        if (!slot->IsNull()) return OnSelect(slot);
    }
    PartEntityInfo->Init();
}

void UIFormPCBox::OnSelectUI(UIFormPCBoxItem& Target) {
    SelectSave = Target.Data;
    SelectUI->Init(SelectSave, Target.Centre());
    OnSelect(SelectSave);
    // Empties the look only. The widget keeps its Data, so a later tap on it still finds the slot.
    Target.Recycle();
}

void UIFormPCBox::OnReplace(SaveEntityBoxItemPtr saveSelect, UIFormPCBoxItem& Target) {
    // Only the monsters change places; the slots keep their Page and Index, on which WidgetOf
    // depends.
    std::swap(saveSelect->Save, Target.Data->Save);
    OnSelectCancel(Target.Data);
    OnSelectCancel(saveSelect);
    OnSelectCancel();
}

void UIFormPCBox::OnSelectCancel(const SaveEntityBoxItemPtr& save) {
    // After a move onto an empty slot the source ends here, its widget having been emptied when
    // the monster was lifted.
    if (!save || save->IsNull()) return;
    if (const auto widget = WidgetOf(*save)) widget->Init(*this, save);
}

void UIFormPCBox::OnSelectCancel() {
    SelectSave = nullptr;
    SelectUI->Recycle();
}

void UIFormPCBox::PutBack() {
    // Repaints before the hold is dropped, because afterwards the slot would no longer be known.
    OnSelectCancel(SelectSave);
    OnSelectCancel();
}

// Sorting moves monsters between slots, so a held slot would come to hold another.
void UIFormPCBox::OnOrder() {
    OnSelectCancel();
    GlobalCache::Data().OrderEntityBox();
    OnPage(Page);
}

void UIFormPCBox::OnOrderLock() {
    if (IsClick) return;
    IsLock = !IsLock;
    OnPage(Page);
}

void UIFormPCBox::OnClickExit() {
    if (IsLock) return;
    IsClick = !IsClick;
    // Release marks live in the widgets, and the Recycle within their Init clears them, so a
    // change of mode or page starts with none.
    OnPage(Page);
}

void UIFormPCBox::OnClickExitAll() {
    // Covers the open page but not the bag. Widgets that take no mark stay unmarked.
    for (const auto& widget : list) widget->OnClickExit(true);
}

void UIFormPCBox::OnClickExitOK() {
    const GlobalConfigString& texts = GlobalSystem::String();
    const auto marked = std::ranges::count_if(list, [](const auto& widget) { return widget->IsClick; });
    if (marked > 0) {
        UISystem::GetTipSelect(Format(texts._Text_UI_PCBox_Exit, marked), {this, &UIFormPCBox::OnClickExitOK2});
        return;
    }
    // Confirming with nothing marked leaves release mode.
    OnClickExit();
    UISystem::GetTip(texts._Text_UI_PCBox_Exit_Null);
}

void UIFormPCBox::OnClickExitOK2() {
    int released = 0;
    bool isCardGone = false;
    for (const auto& widget : list) {
        // MayGo is asked again at the moment of release, so a mark alone is not enough.
        if (!widget->IsClick || !widget->MayGo()) continue;
        // A copy of the pointer, so that the comparison with the card does not read the slot after
        // the removal.
        const SaveEntityPtr monster = widget->Data->Save;
        released += GlobalCache::Data().RemoveEntity(monster);
        isCardGone |= monster == PartEntityInfo->save;
    }
    if (released > 0) PlayerSystem::OrderItemExit(released);
    OnPage(Page);
    // The card moves on only if its own monster was released. Release mode itself stays on.
    if (isCardGone) SelectFirst();
}

// After a release from the card.
void UIFormPCBox::OnReleased() {
    // The held slot may be the one just emptied, so the hold is dropped without a repaint; OnPage
    // draws the rest.
    OnSelectCancel();
    OnPage(Page);
    SelectFirst();
}
