#include "monsters/breeding/UIFormEntityEggSelect.h"

#include "data/config/GlobalSystem.h"
#include "data/player/PlayerSystem.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "frame/helpers/Mathu.h"
#include "monsters/ScreenHelpers.h"
#include "monsters/breeding/EggOrder.h"
#include "monsters/breeding/UIFormEntityEggSelectItem.h"
#include "monsters/eggs/UIFormEntityEgg.h"
#include "ui/UISystem.h"
#include "ui/parts/Slots.h"

namespace {

constexpr auto& vipTypes = engine::EnumEntries<UIFormEggVipType>;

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

void UIFormEntityEggSelect::Init(Ref<UIFormEntityEgg> form) {
    control = form;
    textDDDefaultColor = TextDD->Tint();
    Mathu::AddButton(ButtonClose, {this, &UIFormEntityEggSelect::Close});
    Mathu::AddButton(ButtonEnter, {this, &UIFormEntityEggSelect::OnEnter});
    for (const EggLock lock : AllEggLocks) {
        CacheDropSprites(DropOf(lock));
        DropOf(lock)->OnValueChanged.Set({this, [this, lock](int value) { OnOptionDrop(lock, value); }});
    }
    InitVipDrop();
    SetParents(nullptr, nullptr);
}

void UIFormEntityEggSelect::Open(int slot) {
    slotIndex = slot;
    GetNode().SetActive(true);
    SetParents(nullptr, nullptr);
}

void UIFormEntityEggSelect::RefreshState() {
    RefreshVipInfo();
    RefreshPlayerInfo();
}

void UIFormEntityEggSelect::RefreshAll() {
    RefreshParents();
    RefreshDrops();
    RefreshChildPreview();
    RefreshState();
}

void UIFormEntityEggSelect::RefreshParents() {
    InitParentItem(EggParents::Father, parents.father);
    InitParentItem(EggParents::Mother, parents.mother);
}

void UIFormEntityEggSelect::RefreshDrops() {
    for (const EggLock lock : AllEggLocks) InitOptionDrop(lock);
}

void UIFormEntityEggSelect::RefreshChildPreview() {
    ItemNew->InitPreview(parents, EggInheritance(parents, *locks));
    slots::SetText(ItemNew->TextSelect, GlobalSystem::String()._Text_UI_Egg_Random);
}

// The parents.

void UIFormEntityEggSelect::SetParents(SaveEntityPtr father, SaveEntityPtr mother) {
    parents.father = std::move(father);
    parents.mother = std::move(mother);
    locks.emplace(parents);
    RefreshAll();
}

void UIFormEntityEggSelect::SetParent(int index, const SaveEntityPtr& save) {
    SetParents(index == EggParents::Father ? save : parents.father,
               index == EggParents::Mother ? save : parents.mother);
}

void UIFormEntityEggSelect::InitParentItem(int index, const SaveEntityPtr& save) {
    const GlobalConfigString& text = GlobalSystem::String();
    UIFormEntityEggSelectItem& card = *Items.at(index);
    card.Init(save);
    slots::SetText(card.TextSelect, save ? text._Text_UI_Egg_Change : text._Text_UI_Egg_Select);
    Mathu::AddButton(card.ButtonSelect, {this, [this, index] { OnSelectParent(index); }});
    Mathu::AddButton(card.ButtonCancel, {this, [this, index] { OnCancelParent(index); }});
    Mathu::SetActive(card.ButtonCancel, save != nullptr);
}

void UIFormEntityEggSelect::OnSelectParent(int index) {
    const auto pick = [this, index](const SaveEntityPtr& picked) {
        if (parents.CanSelectParent(index, picked, true)) SetParent(index, picked);
    };
    const auto reason = [pair = parents, index](const SaveEntityPtr& save) {
        return pair.GetParentDisableTip(index, save);
    };
    UISystem::GetTipEntitySelect({this, pick}, parents.GetParentSelectFilters(index), reason);
}

// The locks.

const UIFormEntityEggSelect::Drop& UIFormEntityEggSelect::DropOf(EggLock lock) const {
    const std::array drops{&DropGender, &DropTalentMain, &DropTalent, &DropSkill, &DropInd, &DropInd2};
    return *drops.at(ToInt(lock));
}

// A drop-down's pictures are those of its template's entries, which the first rebuild replaces.
void UIFormEntityEggSelect::CacheDropSprites(const Drop& drop) {
    std::vector<const Sprite*>& sprites = dropDefaultSprites[&*drop];
    if (!sprites.empty()) return;
    for (const engine::Dropdown::Option& option : drop->Options()) sprites.push_back(option.sprite);
}

const Sprite* UIFormEntityEggSelect::GetDropSprite(const Drop& drop, size_t index) const {
    const std::vector<const Sprite*>& sprites = dropDefaultSprites.at(&*drop);
    if (sprites.empty()) return nullptr;
    return sprites[index < sprites.size() ? index : 0];
}

const Sprite* UIFormEntityEggSelect::GetOptionSprite(const Drop& drop, const EggSelectOption& option,
                                                     size_t index) const {
    return option.Item && option.Item->Icon ? option.Item->Icon : GetDropSprite(drop, index);
}

void UIFormEntityEggSelect::InitOptionDrop(EggLock lock) {
    const Drop& drop = DropOf(lock);
    std::vector<engine::Dropdown::Option> entries;
    for (const EggSelectOption& option : locks->GetOptions(lock)) {
        entries.push_back({option.Text, GetOptionSprite(drop, option, entries.size())});
    }
    drop->SetOptions(std::move(entries));
    SetDropValue(lock);
}

void UIFormEntityEggSelect::SetDropValue(EggLock lock) {
    DropOf(lock)->SetValueSilently(locks->GetIndex(lock));
}

void UIFormEntityEggSelect::OnOptionDrop(EggLock lock, int newValue) {
    const EggSelectOption& option = locks->GetOptions(lock).at(newValue);
    if (option.IsFree) return SetLock(lock, newValue);
    // The earlier choice stands until the player has agreed to the cost.
    SetDropValue(lock);
    ShowUseItemSelect(option, {this, [this, lock, newValue] { SetLock(lock, newValue); }});
}

void UIFormEntityEggSelect::SetLock(EggLock lock, int value) {
    locks->Choose(lock, value);
    SetDropValue(lock);
    RefreshChildPreview();
}

void UIFormEntityEggSelect::ShowUseItemSelect(const EggSelectOption& option, const Action& apply) {
    const GlobalConfigString& text = GlobalSystem::String();
    const int count = EggLocks::GetAdItemCount(option);
    const auto isHeld = [option] { return PlayerSystem::GetItemNumber(option.ItemID) > 0; };
    const auto useItem = [=] {
        if (isHeld()) return apply();
        UISystem::GetTip(Format(GlobalSystem::String()._Text_UI_Egg_Item_NoEnough, option.ItemID, option.Text));
    };
    const Action award{this, [=] { UISystem::GetTipAward({SaveItem::New(option.ItemID, count)}, apply); }};

    const std::string question = isHeld() ? Format(text._Text_UI_Egg_Item_Select, option.Text, option.ItemID)
                                          : Format(text._Text_UI_Egg_Item_Select_No, option.ItemID, count);
    const std::vector<UISelectData> ways{{text._Text_UI_Egg_Item_Button, {this, useItem}},
                                         {text._Text_UI_Egg_AD_Button, {this, [award] { screens::WatchAd(award); }}}};
    UISystem::GetTipSelect(question, ways, /*isClose=*/true, /*isPause=*/false);
}

// The service and its price.

void UIFormEntityEggSelect::InitVipDrop() {
    CacheDropSprites(DropVip);
    std::vector<engine::Dropdown::Option> entries;
    for (const auto& type : vipTypes) {
        entries.push_back({EggService::GetVipName(type.value), GetDropSprite(DropVip, entries.size())});
    }
    DropVip->SetOptions(std::move(entries));
    DropVip->OnValueChanged.Set({this, &UIFormEntityEggSelect::OnVipDrop});
}

UIFormEggVipType UIFormEntityEggSelect::GetVipType() const {
    return vipTypes.at(DropVip->Value()).value;
}

EggService UIFormEntityEggSelect::Service() const {
    return {GetVipType(), control->EggHouse()};
}

void UIFormEntityEggSelect::RefreshVipInfo() {
    const GlobalConfigString& text = GlobalSystem::String();
    const EggService service = Service();
    TextDD->SetTint(service.GetVipCostColor(textDDDefaultColor));
    TextDD->SetText(Format(text._Text_UI_Egg_DD, service.GetVipCostText()));
    TextTime->SetText(Format(text._Text_UI_Egg_Time, EggMembership::GetTimeInfo(service.GetVipHour())));
}

void UIFormEntityEggSelect::RefreshPlayerInfo() {
    TextPlayer->SetText(EggMembership::GetNowInfo(control->EggHouse()));
}

// Entering.

void UIFormEntityEggSelect::TryEnter(bool isAdPay) {
    const EggOrder order{parents, *locks, Service(), control->EggHouse(), slotIndex};
    const EggOrder::Outcome outcome = order.TryEnterCore(isAdPay);
    if (outcome == EggOrder::Outcome::ShortOfMoney) return ShowAdHatchSelect();
    if (outcome == EggOrder::Outcome::Refused) return;
    UISystem::GetTip(GlobalSystem::String()._Text_UI_Egg_Success);
    control->Refresh();
    Close();
}

void UIFormEntityEggSelect::ShowAdHatchSelect() {
    const GlobalConfigString& text = GlobalSystem::String();
    const Action enter{this, [this] { TryEnter(true); }};
    UISystem::GetTipSelect(text._Text_UI_Egg_DD_AD_Select, Action{this, [enter] { screens::WatchAd(enter); }},
                           /*isClose=*/true, /*isPause=*/false, text._Text_UI_Egg_AD_Button);
}
