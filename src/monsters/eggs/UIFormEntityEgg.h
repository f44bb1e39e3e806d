// One egg house, with its incubator slots, its eggs and the panels for breeding and memberships. It owns the rules of
// claiming and touching an egg. It keeps nothing but the house's name, and every change is saved as it is made.
#pragma once

#include "data/save/SaveEgg.h"
#include "monsters/eggs/EggMembership.h"
#include "monsters/eggs/Eggs.h"
#include "ui/forms/UIFormFloatCall.h"

class EggHatchScene;
class UIFormEntityEggEntity;
class UIFormEntityEggItem;
class UIFormEntityEggSelect;
class UIFormEntityEggUp;

class UIFormEntityEgg : public UIFormFloatCall {
public:
    void Bind(engine::Binder& bind) override;
    void Init() override { Init(SaveEggHouse::DefaultID); }
    void Init(const std::string& houseID);
    void Refresh() override { RefreshState(); }
    void OnClose() override;

    const std::string& EggHouseID() const { return eggHouseID; }
    SaveEggHousePtr EggHouse() const;
    SaveEggList Eggs() const;
    SaveEggPtr GetEgg(int slotIndex) const { return eggs::GetEgg(Eggs(), slotIndex); }
    SaveEggList GetActiveEggs() const { return eggs::GetEggs(Eggs()); }

    // The terms of this house's membership.
    int GetUnlockSlotCount() const { return EggMembership::GetUnlockSlotCount(EggHouse()); }
    int GetNowDiscount() const { return EggMembership::GetNowDiscount(EggHouse()); }
    int GetNowDiscountShow() const { return EggMembership::GetNowDiscountShow(EggHouse()); }
    UIFormEggMemberType GetNowMemberType() const { return EggMembership::GetNowMemberType(EggHouse()); }
    std::string GetLeftTimeText(UIFormEggMemberType type) const {
        return EggMembership::GetLeftTimeText(type, EggHouse());
    }
    static std::string GetMemberName(UIFormEggMemberType type) { return EggMembership::GetName(type); }
    // The running tier with its time left, its slots and its discount, a line each.
    std::string GetMemberInfo() const;

    // Opens the breeding panel on a slot.
    void OpenSelect(int slotIndex);
    void ClaimEgg(SaveEggPtr save);
    // Claims a hatched egg, or shortens the wait of another once a day. Answers whether anything happened.
    bool TouchEgg(SaveEggPtr save);
    static int TouchHours();

private:
    void RefreshState();
    void RefreshTitle();
    void RefreshGold();
    void RefreshMemberInfo();
    void InitItems();
    void InitEntity();

    bool IsLocked(int slotIndex) const { return !GetEgg(slotIndex) && slotIndex >= GetUnlockSlotCount(); }
    static bool HasEntitySpace();
    static void ShowEntityInfo(const SaveEntityPtr& child);
    static DataStore GetEggStore();

    void OnVip();
    void OnNPC();
    void OnStore();

    Ref<engine::Text> TextTitle, TextInfo, TextGold;
    Ref<engine::Button> ButtonVip, ButtonStore, ButtonNPC;
    std::vector<Ref<UIFormEntityEggItem>> Items;  // by slot
    Ref<UIFormEntityEggSelect> Select;
    Ref<UIFormEntityEggUp> Up;
    Ref<UIFormEntityEggEntity> Entity;
    Ref<EggHatchScene> Hatch;
    std::string eggHouseID = SaveEggHouse::DefaultID;
};
