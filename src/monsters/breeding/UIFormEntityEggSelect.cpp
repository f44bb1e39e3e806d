/*
 * Drives the panel on which the player picks two parents, sets the locks, chooses a hatching
 * service and enters the egg. A changed parent goes through SetParents, which resets the locks and
 * rebuilds the cards, drop-downs and preview; a changed lock goes through SetLock and touches only
 * its own drop-down and the preview. Drop-downs are also set from code, and isRefreshDrop keeps
 * their handlers from taking that for a choice by the player. Entering hands the current state to
 * an EggOrder, and its outcome decides whether to close, stay open or offer an advertisement. Init
 * has to run first, since prices and member information come from `control`.
 */
#include "monsters/breeding/UIFormEntityEggSelect.h"

#include "data/DataSystem.h"
#include "data/config/GlobalSystem.h"
#include "data/player/PlayerSystem.h"
#include "engine/widgets/Button.h"
#include "frame/helpers/Mathu.h"
#include "monsters/ScreenHelpers.h"
#include "monsters/breeding/EggOrder.h"
#include "monsters/breeding/UIFormEntityEggSelectItem.h"
#include "monsters/eggs/UIFormEntityEgg.h"
#include "ui/UISystem.h"
#include "ui/parts/Slots.h"

namespace {

// The drop-down lists the services in this order, so vipIndex is a position in it.
constexpr auto& vipTypes = engine::EnumEntries<UIFormEggVipType>;

// Runs `call` however its scope is left.
template <class Call>
struct ScopeExit {
    explicit ScopeExit(Call call) : call(std::move(call)) {}
    // A copy would run `call` a second time.
    ScopeExit(const ScopeExit&) = delete;
    ~ScopeExit() { call(); }

    Call call;
};

}  // namespace

void UIFormEntityEggSelect::Bind(engine::Binder& bind) {
    bind("Items", Items);
    bind("ItemNew", ItemNew);
    bind("DropGender", DropGender);
    bind("DropTalentMain", DropTalentMain);
    bind("DropTalent", DropTalent);
    bind("DropSkill", DropSkill);
    bind("DropInd", DropInd);
    bind("DropInd2", DropInd2);
    bind("DropVip", DropVip);
    bind("TextPlayer", TextPlayer);
    bind("TextDD", TextDD);
    bind("TextTime", TextTime);
    bind("ButtonEnter", ButtonEnter);
    bind("ButtonClose", ButtonClose);
}

// `control` is set before anything is refreshed, because the price and the member information are
// read through it.
void UIFormEntityEggSelect::Init(Ref<UIFormEntityEgg> form) {
    control = form;
    Mathu::AddButton(ButtonClose, {this, &UIFormEntityEggSelect::Close});
    Mathu::AddButton(ButtonEnter, {this, &UIFormEntityEggSelect::OnEnter});
    InitVipDrop();
    RefreshAll(true);
}

// Clearing the parents also resets the locks and redraws the whole panel, so nothing of an earlier
// visit to another slot remains but the chosen service.
void UIFormEntityEggSelect::Open(int slot) {
    slotIndex = slot;
    GetNode().SetActive(true);
    SetParents(nullptr, nullptr);
}

void UIFormEntityEggSelect::RefreshState() {
    RefreshVipInfo();
    RefreshPlayerInfo();
}

void UIFormEntityEggSelect::AddEggItem(const std::string& itemID, int count) {
    PlayerSystem::AddItem(SaveItem::New(itemID, count));
}

// The order matters: the drop-downs list what the parents offer, and the preview reads the locks
// that the drop-downs have just rebuilt.
void UIFormEntityEggSelect::RefreshAll(bool resetDrop) {
    RefreshParents();
    RefreshDrops(resetDrop);
    RefreshChildPreview();
    RefreshState();
}

void UIFormEntityEggSelect::RefreshParents() {
    InitParentItem(EggParents::Father, parents.father);
    InitParentItem(EggParents::Mother, parents.mother);
}

void UIFormEntityEggSelect::RefreshDrops(bool resetDrop) {
    // Without the reset each lock keeps its place in the new list. After a change of parents that
    // place could mean another talent or skill, which is why SetParents asks for the reset.
    if (resetDrop) locks.ResetLockIndex();
    locks.BuildOptions(parents);

    using Panel = UIFormEntityEggSelect;
    InitOptionDrop(DropGender, EggLock::Gender, {this, &Panel::OnGenderDrop});
    InitOptionDrop(DropTalentMain, EggLock::TalentMain, {this, &Panel::OnTalentMainDrop});
    InitOptionDrop(DropTalent, EggLock::Talent, {this, &Panel::OnTalentDrop});
    InitOptionDrop(DropSkill, EggLock::Skill, {this, &Panel::OnSkillDrop});
    InitOptionDrop(DropInd, EggLock::Ind, {this, &Panel::OnIndDrop});
    InitOptionDrop(DropInd2, EggLock::Ind2, {this, &Panel::OnIndDrop2});
}

void UIFormEntityEggSelect::RefreshChildPreview() {
    // The inheritance is worked out afresh from the current parents and locks, so this has to be
    // called after either changes.
    ItemNew->InitPreview(parents, EggInheritance(parents, locks));
    slots::SetText(ItemNew->TextSelect, GlobalSystem::String()._Text_UI_Egg_Random);
}

// The parents.

void UIFormEntityEggSelect::SetParents(SaveEntityPtr father, SaveEntityPtr mother) {
    parents.father = std::move(father);
    parents.mother = std::move(mother);
    RefreshAll(true);
}

// The side that is not named keeps its monster. The parameters of SetParents are values, so the
// members can be passed in and then overwritten.
void UIFormEntityEggSelect::SetParent(int index, const SaveEntityPtr& save) {
    SetParents(index == EggParents::Father ? save : parents.father,
               index == EggParents::Mother ? save : parents.mother);
}

void UIFormEntityEggSelect::InitParentItem(int index, const SaveEntityPtr& save) {
    const GlobalConfigString& text = GlobalSystem::String();
    // The cards stand in the order of the parent indexes, the father's at 0 and the mother's at 1;
    // `at` throws if the layout has too few.
    UIFormEntityEggSelectItem& card = *Items.at(index);
    card.Init(save);
    slots::SetText(card.TextSelect, save ? text._Text_UI_Egg_Change : text._Text_UI_Egg_Select);
    Mathu::AddButton(card.ButtonSelect, {this, [this, index] { OnSelectParent(index); }});
    card.ButtonSelect->SetInteractable(true);
    Mathu::AddButton(card.ButtonCancel, {this, [this, index] { OnCancelParent(index); }});
    // There is something to cancel only while a parent is chosen.
    Mathu::SetActive(card.ButtonCancel, save != nullptr);
}

void UIFormEntityEggSelect::OnSelectParent(int index) {
    const auto pick = [this, index](const SaveEntityPtr& picked) {
        // The choice is tested again when it arrives, against the parents of that moment and with
        // tips on, so a refusal is explained.
        if (parents.CanSelectParent(index, picked, true)) SetParent(index, picked);
    };
    // Holds its own copy of the pair, so the reasons stay those of the moment at which the picker
    // was opened and match its filter.
    const auto reason = [pair = parents, index](const SaveEntityPtr& save) {
        return pair.GetParentDisableTip(index, save);
    };
    UISystem::GetTipEntitySelect({this, pick}, parents.GetParentSelectFilters(index), reason);
}

// The drop-downs.

// The pictures are those of the layout's entries, which the first rebuild replaces. Only the gender's differ from
// entry to entry; every other drop-down keeps one picture for all.
void UIFormEntityEggSelect::CacheDropSprites(const Drop& drop) {
    // Runs before each fill of a lock's drop-down, but an earlier result is kept; otherwise the
    // second run would read back the entries that the first fill had made.
    if (drop == DropGender && genderDropSprites.empty()) {
        for (const DropOption& option : drop->Options()) genderDropSprites.push_back(option.sprite);
    }
    if (dropDefaultSprites.contains(&*drop)) return;
    const std::vector<DropOption>& options = drop->Options();
    const Sprite* first = options.empty() ? nullptr : options.front().sprite;
    // If the first entry has no picture, the one that the drop-down itself shows is used.
    dropDefaultSprites[&*drop] = first ? first : drop->PictureSprite();
}

const Sprite* UIFormEntityEggSelect::GetDropSprite(const Drop& drop, size_t index) const {
    if (!drop) return nullptr;
    if (drop == DropGender && !genderDropSprites.empty()) {
        // An entry beyond the pictures gets the first one: with 3 pictures, index 3 shows picture
        // 0.
        return genderDropSprites[index < genderDropSprites.size() ? index : 0];
    }
    const auto sprite = dropDefaultSprites.find(&*drop);
    return sprite == dropDefaultSprites.end() ? nullptr : sprite->second;
}

// A stat's entry shows the collar that it costs.
const Sprite* UIFormEntityEggSelect::GetOptionSprite(const Drop& drop, const EggSelectOption& option,
                                                     size_t index) const {
    if ((drop == DropInd || drop == DropInd2) && !option.IsFree) {
        // The entry's own item is preferred to a search by ID. If neither has an icon, the
        // drop-down's usual picture is shown.
        if (const Sprite* collar = option.Item ? option.Item->Icon : GetItemSprite(option.ItemID)) return collar;
    }
    return GetDropSprite(drop, index);
}

const Sprite* UIFormEntityEggSelect::GetItemSprite(const std::string& itemID) {
    const DataItem* item = DataSystem::DictItem().ValueOr(itemID, nullptr);
    return item ? item->Icon : nullptr;
}

auto UIFormEntityEggSelect::NewDropOption(const Drop& drop, const EggSelectOption& option, size_t index) const
    -> DropOption {
    return {option.Text, GetOptionSprite(drop, option, index)};
}

auto UIFormEntityEggSelect::NewDropOption(const Drop& drop, const std::string& text, size_t index) const -> DropOption {
    return {text, GetDropSprite(drop, index)};
}

// The entries go in before the value, which is a position among them. The handler of the previous
// fill may still be attached at that point, and SetDropValue keeps it quiet.
void UIFormEntityEggSelect::FillDrop(const Drop& drop, std::vector<DropOption> entries, int value, Callback<int> call) {
    drop->SetOptions(std::move(entries));
    SetDropValue(drop, value);
    drop->OnValueChanged.Set(std::move(call));
}

void UIFormEntityEggSelect::SetDropValue(const Drop& drop, int value) {
    // OnOptionDrop and OnVipDrop return at once while this is set, so a change reported from
    // within SetValue neither asks for an item nor alters a lock.
    isRefreshDrop = true;
    drop->SetValue(value);
    isRefreshDrop = false;
}

// The locks.

void UIFormEntityEggSelect::InitOptionDrop(const Drop& drop, EggLock lock, Callback<int> call) {
    CacheDropSprites(drop);
    std::vector<DropOption> entries;
    for (const EggSelectOption& option : locks.GetOptions(lock)) {
        // The number of entries so far is the index of the new one, which selects its picture.
        entries.push_back(NewDropOption(drop, option, entries.size()));
    }
    // A lock without options still shows one entry. Choosing it does nothing, since OnOptionDrop
    // accepts only indexes within the lock's own list.
    if (entries.empty()) entries.push_back(NewDropOption(drop, GlobalSystem::String()._Text_UI_Egg_Random, 0));
    FillDrop(drop, std::move(entries), locks.GetIndex(lock), std::move(call));
}

// By the time this is called the drop-down already shows the new entry, while the lock still holds
// the old one. A free entry is applied at once; one that costs an item first goes through a
// question.
void UIFormEntityEggSelect::OnOptionDrop(const Drop& drop, EggLock lock, int newValue) {
    const int oldValue = locks.GetIndex(lock);
    const EggLocks::Options& options = locks.GetOptions(lock);
    if (isRefreshDrop || newValue < 0 || newValue == oldValue || newValue >= std::ssize(options)) return;
    const EggSelectOption& option = options[newValue];
    if (option.IsFree) return SetLock(drop, lock, newValue);
    // The earlier choice stands until the player has agreed to the cost.
    SetDropValue(drop, oldValue);
    // If the player closes the question, the callback does not run, and the lock and the drop-down
    // both stay at the old value.
    ShowUseItemSelect(option, {this, [this, drop, lock, newValue] { SetLock(drop, lock, newValue); }});
}

void UIFormEntityEggSelect::SetLock(const Drop& drop, EggLock lock, int value) {
    locks.Choose(lock, value);
    // The index is read back from the lock, because Choose ignores one outside the list; the
    // drop-down then shows what really applies.
    SetDropValue(drop, locks.GetIndex(lock));
    RefreshChildPreview();
}

// Offers two ways to an entry: with an item that the player holds, or by an advertisement that
// awards some. Both end in `apply`, which sets the lock. The callbacks outlive this call, so they
// capture the option by value and not by reference.
void UIFormEntityEggSelect::ShowUseItemSelect(const EggSelectOption& option, const Action& apply) {
    const GlobalConfigString& text = GlobalSystem::String();
    const int count = EggLocks::GetAdItemCount(option);
    // One item is enough to choose the entry. The full count is compared by EggOrder when the egg
    // is entered.
    const auto isHeld = [option] { return PlayerSystem::GetItemNumber(option.ItemID) > 0; };
    const auto useItem = [=] {
        // Asked again at the press of the button, as the question may have been opened without the
        // item in hand.
        if (isHeld()) return apply();
        UISystem::GetTip(Format(GlobalSystem::String()._Text_UI_Egg_Item_NoEnough, option.ItemID, option.Text));
    };
    // `apply` is passed on to the award's tip instead of being called here, so the lock is set
    // through that tip.
    const Action award{this, [=] { UISystem::GetTipAward({SaveItem::New(option.ItemID, count)}, apply); }};

    const std::string question = isHeld() ? Format(text._Text_UI_Egg_Item_Select, option.Text, option.ItemID)
                                          : Format(text._Text_UI_Egg_Item_Select_No, option.ItemID, count);
    const std::vector<UISelectData> ways{{text._Text_UI_Egg_Item_Button, {this, useItem}},
                                         {text._Text_UI_Egg_AD_Button, {this, [award] { screens::WatchAd(award); }}}};
    UISystem::GetTipSelect(question, ways, /*isClose=*/true, /*isPause=*/false);
}

// The service and its price.

void UIFormEntityEggSelect::InitVipDrop() {
    // The pictures have to be saved before FillDrop replaces the layout's entries.
    CacheDropSprites(DropVip);
    std::vector<DropOption> entries;
    for (const auto& type : vipTypes) {
        entries.push_back(NewDropOption(DropVip, EggService::GetVipName(type.value), entries.size()));
    }
    FillDrop(DropVip, std::move(entries), vipIndex, {this, &UIFormEntityEggSelect::OnVipDrop});
}

void UIFormEntityEggSelect::OnVipDrop(int value) {
    if (isRefreshDrop) return;
    vipIndex = value;
    // The service affects only the price and the time, so the locks and the preview stay as they
    // are.
    RefreshVipInfo();
}

UIFormEggVipType UIFormEntityEggSelect::GetVipType() const {
    return vipTypes.at(vipIndex).value;
}

// Built anew for each use, so that a change in the house's discount shows in the next price and in
// the next order.
EggService UIFormEntityEggSelect::Service() const {
    return {GetVipType(), control->GetNowDiscount()};
}

void UIFormEntityEggSelect::RefreshVipInfo() {
    const GlobalConfigString& text = GlobalSystem::String();
    const EggService service = Service();
    // The text's own colour is taken once, before the first tint. Taken later, it could be the red
    // or green of an earlier refresh, and that would then pass for the plain colour.
    if (!std::exchange(hasTextDDDefaultColor, true)) textDDDefaultColor = TextDD->Tint();
    TextDD->SetRich(false);
    TextDD->SetTint(service.GetVipCostColor(textDDDefaultColor));
    TextDD->SetText(Format(text._Text_UI_Egg_DD, service.GetVipCostText()));
    TextTime->SetText(Format(text._Text_UI_Egg_Time, EggMembership::GetTimeInfo(service.GetVipHour())));
}

void UIFormEntityEggSelect::RefreshPlayerInfo() {
    TextPlayer->SetText(control->GetMemberInfo());
}

// Entering.

void UIFormEntityEggSelect::TryEnter(bool isAdPay) {
    // A second press during an attempt ends here, before `finish` exists, so it cannot release the
    // lock of the first.
    if (std::exchange(isEntering, true)) return;
    SetEnterInteractable(false);
    // An exception must not leave the button dead.
    const ScopeExit finish([this] {
        isEntering = false;
        SetEnterInteractable(true);
    });
    TryEnterCore(isAdPay);
}

void UIFormEntityEggSelect::SetEnterInteractable(bool value) {
    if (ButtonEnter) ButtonEnter->SetInteractable(value);
}

void UIFormEntityEggSelect::TryEnterCore(bool isAdPay) {
    // The order refers to this panel's parents and locks and is used up within this call. Service
    // and house are read now, so a repeated attempt works with the values of its own moment.
    const EggOrder order{parents, locks, Service(), control->EggHouse(), slotIndex};
    const EggOrder::Outcome outcome = order.Place(isAdPay);
    if (outcome == EggOrder::Outcome::ShortOfMoney) return ShowAdHatchSelect();
    // The order has already told the player why, and the panel stays open with its choices for
    // another try.
    if (outcome == EggOrder::Outcome::Refused) return;
    UISystem::GetTip(GlobalSystem::String()._Text_UI_Egg_Success);
    // The egg is stored by now, so the parent form is refreshed before this panel closes.
    control->Refresh();
    Close();
}

// Reached only when the money is short. After the advertisement the whole attempt runs again with
// the price waived: the parents, the slot and the items are checked once more, since they may have
// changed in the meantime.
void UIFormEntityEggSelect::ShowAdHatchSelect() {
    const GlobalConfigString& text = GlobalSystem::String();
    const Action enter{this, [this] { TryEnter(true); }};
    UISystem::GetTipSelect(text._Text_UI_Egg_DD_AD_Select, Action{this, [enter] { screens::WatchAd(enter); }},
                           /*isClose=*/true, /*isPause=*/false, text._Text_UI_Egg_AD_Button);
}
