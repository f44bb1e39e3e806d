/*
 * Runs the screen of one egg house: it hands slots and eggs to its cards and icons, which send
 * taps back here to open the breeding panel, claim an egg or touch it. House and eggs are fetched
 * anew from the global cache by id at each use. A successful claim or touch follows one order:
 * change the record, save it, then redraw the whole form through RefreshState.
 */
#include "monsters/eggs/UIFormEntityEgg.h"

#include "data/GlobalCache.h"
#include "data/config/GlobalSystem.h"
#include "data/player/PlayerSystem.h"
#include "data/records/DataGoods.h"
#include "engine/widgets/Button.h"
#include "frame/helpers/Mathu.h"
#include "monsters/breeding/UIFormEntityEggSelect.h"
#include "monsters/eggs/EggHatchScene.h"
#include "monsters/eggs/StoreScreens.h"
#include "monsters/eggs/UIFormEntityEggEntity.h"
#include "monsters/eggs/UIFormEntityEggItem.h"
#include "monsters/eggs/UIFormEntityEggUp.h"
#include "ui/UISystem.h"
#include "ui/parts/Slots.h"

namespace {

// Handed over with the opening plot, so the flag is set by that callback and not by the mere
// opening of the form.
void RememberStoryTold() {
    GlobalCache::Data().IsEggPlot = true;
    GlobalCache::Save();
}

}  // namespace

void UIFormEntityEgg::Bind(engine::Binder& bind) {
    UIFormFloatCall::Bind(bind);
    bind.Optional("TextTitle", TextTitle);
    bind.Optional("TextInfo", TextInfo);
    bind.Optional("TextGold", TextGold);
    bind.Optional("ButtonVip", ButtonVip);
    bind.Optional("ButtonStore", ButtonStore);
    bind("ButtonNPC", ButtonNPC);
    bind("Items", Items);
    bind("Select", Select);
    bind("Up", Up);
    bind("Entity", Entity);
    bind("Hatch", Hatch);
}

void UIFormEntityEgg::Init(const std::string& houseID) {
    // Comes first because everything below finds its house and eggs through this id.
    eggHouseID = SaveEggHouse::GetID(houseID);
    UIFormFloatCall::Init();
    Mathu::AddButton(ButtonVip, {this, &UIFormEntityEgg::OnVip});
    Mathu::AddButton(ButtonStore, {this, &UIFormEntityEgg::OnStore});
    Mathu::AddButton(ButtonNPC, {this, &UIFormEntityEgg::OnNPC});

    // Both panels get their form before RefreshState, which calls into them.
    Up->Init(this);
    Select->Init(this);
    Select->Close();
    RefreshState();
    if (!GlobalCache::Data().IsEggPlot) UISystem::GetTipPlot(GlobalSystem::Plot().UIFormEntityEgg, RememberStoryTold);
}

void UIFormEntityEgg::OnClose() {
    UIFormFloatCall::OnClose();
    UISystem::PushUIForm(this);
}

SaveEggHousePtr UIFormEntityEgg::EggHouse() const {
    return GlobalCache::Data().GetEggHouse(eggHouseID);
}

SaveEggList UIFormEntityEgg::Eggs() const {
    return GlobalCache::Data().GetEggs(eggHouseID);
}

std::string UIFormEntityEgg::GetMemberInfo() const {
    const UIFormEggMemberType type = GetNowMemberType();
    return Format(GlobalSystem::String()._Text_UI_Egg_Member_Now, GetMemberName(type), GetLeftTimeText(type),
                  GetUnlockSlotCount(), GetNowDiscountShow());
}

// Redraws everything rather than the changed part, since one claim or purchase can alter the gold,
// the membership, the cards and the icons together.
void UIFormEntityEgg::RefreshState() {
    RefreshTitle();
    RefreshGold();
    RefreshMemberInfo();
    Select->RefreshState();
    Up->Refresh();
    InitItems();
    InitEntity();
}

void UIFormEntityEgg::RefreshTitle() {
    slots::SetText(TextTitle, eggHouseID);
}

void UIFormEntityEgg::RefreshGold() {
    slots::SetText(TextGold, std::to_string(GlobalCache::Data().DD()));
}

void UIFormEntityEgg::RefreshMemberInfo() {
    slots::SetText(TextInfo, GetMemberInfo());
}

void UIFormEntityEgg::InitItems() {
    // IsLocked is true only for a slot without a live egg. An egg laid under a membership that has
    // since run out therefore keeps its card and can still be claimed.
    for (int i = 0; i < std::ssize(Items); ++i) Items[i]->Init(this, i, GetEgg(i), IsLocked(i));
}

void UIFormEntityEgg::InitEntity() {
    Entity->Init(this, GetActiveEggs());
}

void UIFormEntityEgg::OpenSelect(int slotIndex) {
    // The lock is worked out again at the tap, as a membership may have run out since the card was
    // drawn. With two slots unlocked, empty slots 0 and 1 open the panel and slot 2 gets the tip.
    if (!IsLocked(slotIndex)) return Select->Open(slotIndex);
    UISystem::GetTip(GlobalSystem::String()._Text_UI_Egg_Slot_Lock);
}

// Moves the hatchling to the player and retires the egg. The pointer is taken by value, so the egg
// outlives its removal from the record and the redraw, and can still be asked for its sprite at
// the end.
void UIFormEntityEgg::ClaimEgg(SaveEggPtr save) {
    if (!save || !save->IsReady()) return;
    GlobalCacheData& record = GlobalCache::Data();
    // Held separately because the egg's own link is cleared below, while the show and the info
    // screen still need the hatchling.
    const SaveEntityPtr child = save->Child;
    // AddEntity changes the record, so it is tried only once there is space. Both checks come
    // before the egg is altered, so a refused claim leaves it to be claimed later.
    if (!HasEntitySpace() || record.AddEntity(child) == AddEntityType::None) {
        UISystem::GetTip(GlobalSystem::String()._Text_UI_Egg_Get_Full);
        return;
    }

    save->Claimed();
    save->Child = nullptr;
    record.RemoveEgg(save);
    if (const auto side = PlayerSystem::Local<PlayerSide>()) side->InitEntity();
    // Saved before the show starts, so the result doesn't depend on the animation reaching its
    // end.
    GlobalCache::Save();
    Refresh();
    Hatch->Play(Entity->GetSprite(save), *child, {this, [child] { ShowEntityInfo(child); }});
}

bool UIFormEntityEgg::TouchEgg(SaveEggPtr save) {
    if (!eggs::IsLive(save)) return false;
    if (save->IsReady()) {
        ClaimEgg(save);
        return true;
    }
    // A refused touch leaves here, without saving or redrawing.
    if (!save->Touch(TouchHours())) return false;
    GlobalCache::Save();
    Refresh();
    return true;
}

int UIFormEntityEgg::TouchHours() {
    // A negative setting counts as 0, so a touch can never lengthen the wait.
    return std::max(0, GlobalSystem::Data().UI_Egg_Touch_Reduce_Hour);
}

bool UIFormEntityEgg::HasEntitySpace() {
    // Space means an existing slot whose content is null. A null slot pointer is no place to put
    // anything.
    const auto isEmpty = [](const SaveEntityBoxItemPtr& slot) { return slot && slot->IsNull(); };
    const GlobalCacheData& record = GlobalCache::Data();
    return std::ranges::any_of(record.EntityBag, isEmpty) || std::ranges::any_of(record.EntityBox, isEmpty);
}

void UIFormEntityEgg::ShowEntityInfo(const SaveEntityPtr& child) {
    if (child) MonsterScreens::Get().OpenInfo(child, {});
}

DataStore UIFormEntityEgg::GetEggStore() {
    return {.ID = "Active_Egg_Store",
            .Name = GlobalSystem::String()._Text_UI_Egg_Store_Name,
            .IsCustomDD = true,
            .Items = GlobalSystem::Data().Active_Egg_Store};
}

void UIFormEntityEgg::OnVip() {
    Mathu::SetActive(Up, true);
    // The time left has moved on since the panel was last filled, so it is refreshed on each
    // opening.
    Up->Refresh();
}

void UIFormEntityEgg::OnNPC() {
    // Replays the story without the callback, leaving the flag as it is.
    UISystem::GetTipPlot(GlobalSystem::Plot().UIFormEntityEgg);
}

void UIFormEntityEgg::OnStore() {
    const DataStore store = GetEggStore();
    if (store.Items.empty()) {
        UISystem::GetTip(GlobalSystem::String()._Text_UI_Egg_Store_Empty);
    } else if (const auto form = StoreScreens::Get().OpenStore(store)) {
        form->InitReCall({this, &UIFormEntityEgg::RefreshState});
    }
}
