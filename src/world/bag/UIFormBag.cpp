/*
 * Lists the stacks of one item kind and acts on the selected one. Any change to the items ends in
 * InitList, which rebuilds the cells and the quick slots and selects the first entry, or hides the
 * buttons if the page is empty. Actions fetch the stack through SelectedStack when they run, so
 * one that has been used up is ignored. Using an item branches by its type: eggs, then teleport
 * stones, then whatever the cure form takes.
 */
#include "world/bag/UIFormBag.h"

#include "data/DataSystem.h"
#include "data/GlobalCache.h"
#include "data/config/GlobalSystem.h"
#include "data/player/PlayerSystem.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "frame/helpers/Mathu.h"
#include "monsters/cure/UIFormCure.h"
#include "ui/UISystem.h"
#include "ui/parts/Choices.h"
#include "ui/parts/UIPartEntityItem.h"
#include "world/bag/UIFormBagEquipItem.h"
#include "world/bag/UIFormBagItem.h"

namespace {

using Use = DataItemUseType;

// Decides both whether the use button responds and whether OnUse hands an item on, so the two
// cannot disagree.
bool IsUsable(Use type) {
    return type != Use::Catch && type != Use::OtherUse && type != Use::Other;
}

// These are used many in a row, so the detail form can be skipped.
bool HasQuickUse(Use type) {
    return type == Use::Strive || type == Use::Exp || type == Use::Entity;
}

// An egg that was granted as a plain item has no species.
bool CanHatch(const SaveItem& egg) {
    // A Random egg passes without the species lookup.
    return egg.TypeEntity() == SaveItemEntityType::Random ||
           DataSystem::IsEntity(GlobalSystem::Data().GetEntityNewID(egg.Entitys));
}

// Null if the stone names no map of this section.
const DataMap* DestinationOf(const DataItem& stone) {
    const auto& levels = DataSystem::GetLevel()->Levels;
    const int index = stone.Value();
    // With 5 levels, 0 to 4 are valid; -1 and 5 give null, as does a level whose map is not found.
    if (index < 0 || index >= std::ssize(levels)) return nullptr;
    return DataSystem::DictMap().ValueOr(levels[index].MapID, nullptr);
}

}  // namespace

void UIFormBag::Bind(engine::Binder& bind) {
    UIFormFloatCall::Bind(bind);
    bind("PrefBag", PrefBag);
    bind("PartEItem", PartEItem);
    bind("EquipItems", EquipItems);
    bind("TextGold", TextGold);
    bind("ButtonUse", ButtonUse);
    bind("ButtonUse2", ButtonUse2);
    bind("ButtonDelete", ButtonDelete);
    bind("ButtonPages", ButtonPages);
    bind("ColorPages", ColorPages);
    bind("Scroll", Scroll);
    bind("TFEmpty", TFEmpty);
}

void UIFormBag::OnCreated() {
    UIFormFloatCall::OnCreated();
    // The pool gets its prefab once, here; later page changes only recycle its cells.
    EPC.Reset(PrefBag);
}

void UIFormBag::Init() {
    UIFormFloatCall::Init();
    Mathu::AddButton(ButtonUse, {this, [this] { OnUse(true); }});
    Mathu::AddButton(ButtonUse2, {this, [this] { OnUse(false); }});
    Mathu::AddButton(ButtonDelete, {this, &UIFormBag::OnDelete});
    for (int i = 0; i < std::ssize(ButtonPages); ++i) {
        // The button's position is cast to the item type, so the buttons must stand in the order
        // of DataItemUseType.
        Mathu::AddButton(ButtonPages[i], {this, [this, i] { OnPage(static_cast<Use>(i)); }});
    }
    // Written only when the form opens; rebuilding a page does not update it.
    TextGold->SetText(std::to_string(GlobalCache::Data().DD()));
    OnPage(Use::Cure);
}

void UIFormBag::Recycle() {
    EPC.Recycle();
    // The cells have just gone back to the pool and may be handed out again, so the list must not
    // keep them.
    List.clear();
}

void UIFormBag::OnClose() {
    UIFormFloatCall::OnClose();
    UISystem::PushUIForm(this);
}

void UIFormBag::OnPage(Use type) {
    PageType = type;
    InitList();
    Scroll->ScrollToTop();
    choices::Mark(ButtonPages, ToInt(type), ColorPages);
}

void UIFormBag::InitList() {
    Recycle();
    GlobalCacheData& record = GlobalCache::Data();
    record.ClearItem();
    for (const SaveItemPtr& stack : record.Items) {
        if (stack->TypeItemPage() == PageType) List.emplace_back(EPC.Get<UIFormBagItem>())->Init(this, stack);
    }
    // Stops at the shorter of the two lists, so neither a missing cell nor a missing record is
    // touched.
    for (size_t i = 0; i < std::min(EquipItems.size(), record.ItemEquips.size()); ++i) {
        EquipItems[i]->Init(this, record.ItemEquips[i]);
    }

    Mathu::SetActive(TFEmpty, List.empty());
    Mathu::SetActive(PartEItem, !List.empty());
    // There is no front entry to select on an empty page.
    if (List.empty()) return ClearSelection();
    OnSelect(*List.front());
}

void UIFormBag::ClearSelection() {
    Select = nullptr;
    for (const auto& button : {ButtonUse, ButtonUse2, ButtonDelete}) Mathu::SetActive(button, false);
}

void UIFormBag::OnSelect(UIFormBagItem& entry) {
    Select = entry;
    for (const auto& each : List) each->SetSelected(each == Select);
    PartEItem->Init(entry.save);

    const Use type = entry.save->Data().Type();
    // An item that can't be used keeps a visible but dead button, while the quick button
    // disappears altogether.
    ButtonUse->SetInteractable(IsUsable(type));
    Mathu::SetActive(ButtonUse, true);
    Mathu::SetActive(ButtonUse2, HasQuickUse(type));
    Mathu::SetActive(ButtonDelete, true);
}

void UIFormBag::OnSelect(UIFormBagEquipItem& slot) {
    // Without a stack to put in, a tap on a slot changes nothing.
    const SaveItemPtr stack = SelectedStack();
    if (!stack) return;
    // The cell's place in EquipItems is the slot number that the save data expects.
    const int index = static_cast<int>(std::ranges::find(EquipItems, Ref(&slot)) - EquipItems.begin());
    const int answer = GlobalCache::Data().SetItemEquip(stack, index);
    if (answer == GlobalCacheData::EquipDone) {
        SelectItem = slot;
        return slot.Refresh();
    }
    const GlobalConfigString& texts = GlobalSystem::String();
    UISystem::GetTip(answer == GlobalCacheData::EquipRefused ? texts._Text_UI_Item_Equip0 : texts._Text_UI_Item_Equip1);
}

SaveItemPtr UIFormBag::SelectedStack() const {
    return Select && Select->save->Number > 0 ? Select->save : nullptr;
}

void UIFormBag::OnUse(bool isOpenUI) {
    const SaveItemPtr stack = SelectedStack();
    if (!stack) return;
    const DataItem& item = stack->Data();
    // Eggs and stones also count as usable, so they must be sorted out before the last branch,
    // which would open the cure form for them.
    if (item.Type() == Use::Entity) return Hatch(stack, isOpenUI);
    if (item.Type() == Use::Fly) {
        const std::string question = Format(GlobalSystem::String()._Text_UI_Item_Fly, item.Name, item.Info);
        UISystem::GetTipSelect(question, {this, [this, stack] { OnFlyMap(stack); }});
    } else if (IsUsable(item.Type())) {
        // A Skill item opens the form with its UI whichever button was pressed.
        OpenCure(stack, isOpenUI || item.Type() == Use::Skill);
    }
}

void UIFormBag::OpenCure(const SaveItemPtr& stack, bool isOpenUI) {
    const auto form = UISystem::OpenForm<UIFormCure>();
    form->Init(stack, isOpenUI);
    // Rebuilds the page when the cure form calls back, so that the amounts shown are current.
    form->InitReCall({this, &UIFormBag::RefreshItem});
}

void UIFormBag::Hatch(const SaveItemPtr& stack, bool isOpenUI) {
    if (!CanHatch(*stack)) {
        UISystem::Refuse("这颗蛋里什么也没有。");
        return;
    }
    // Taken from the stack before OnUseCall removes an egg from it and rebuilds the page.
    const SaveEntityPtr monster = stack->GetSaveEntity();
    OnUseCall(true);
    if (PlayerSystem::AddEntity(monster, EntityCatchType::None) == AddEntityType::None) {
        UISystem::GetTip(GlobalSystem::String()._Text_UI_Bag_EntityMax);
    }
    if (isOpenUI) {
        MonsterScreens::Get().OpenInfo(monster, {});
        return;
    }
    // Stays on what is left of the stack, so that the next tap hatches the next egg.
    const auto rest = std::ranges::find_if(List, [&](const auto& entry) { return entry->save->Equal(*stack); });
    // The rebuild selected the page's first entry. With 3 equal eggs in third place, the 2 that
    // remain are selected again here; if nothing matches, the first entry stays.
    if (rest != List.end()) OnSelect(**rest);
}

void UIFormBag::OnFlyMap(const SaveItemPtr& stack) {
    const DataMap* map = DestinationOf(stack->Data());
    const DataMapItem* node = map ? map->GetNodeCure() : nullptr;
    // Refuses before the stone is spent, whether the map or its cure node is missing.
    if (!node) {
        UISystem::Refuse("传送的目的地不存在。");
        return;
    }
    GlobalCache::InitHome(map->ID, node->ID, false);
    OnUseCall(true);
}

void UIFormBag::OnUseCall(bool isRemove) {
    // Takes one from the selected stack, so a caller must not have moved the selection since it
    // chose its item.
    if (const SaveItemPtr stack = SelectedStack(); stack && isRemove) PlayerSystem::RemoveItem(stack, 1);
    RefreshItem();
}

void UIFormBag::OnDelete() {
    UISystem::GetTipSelect(GlobalSystem::String()._Text_UI_Item_Exit, {this, &UIFormBag::OnDelete2});
}

void UIFormBag::OnDelete2() {
    // Fetched anew, because this runs only once the question has been answered.
    const SaveItemPtr stack = SelectedStack();
    if (!stack) return;
    PlayerSystem::RemoveItem(stack, stack->Number);
    RefreshItem();
}
