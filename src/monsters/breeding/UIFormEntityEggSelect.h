// The breeding panel of the egg house. The player picks two parents, locks parts of the child, chooses a service and
// enters the egg. It only shows and asks: the rules are EggParents, EggLocks, EggInheritance, EggService and EggOrder.
#pragma once

#include <map>

#include "data/Enums.h"
#include "engine/widgets/Dropdown.h"
#include "frame/Prelude.h"
#include "monsters/breeding/EggLocks.h"
#include "monsters/breeding/EggParents.h"
#include "ui/Fwd.h"

class EggService;
class UIFormEntityEgg;
class UIFormEntityEggSelectItem;

class UIFormEntityEggSelect : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;
    void Init(Ref<UIFormEntityEgg> form);
    // With no parents and no locks; the service stays as it was last chosen.
    void Open(int slot);
    void Close() { GetNode().SetActive(false); }
    // Repaints what depends on the balance and the membership.
    void RefreshState();

    // Puts items into the bag and saves, showing nothing.
    static void AddEggItem(const std::string& itemID, int count);

private:
    using Drop = Ref<engine::Dropdown>;
    using DropOption = engine::Dropdown::Option;

    // Any change of the parents frees every lock.
    void SetParents(SaveEntityPtr father, SaveEntityPtr mother);
    void SetParent(int index, const SaveEntityPtr& save);
    void InitParentItem(int index, const SaveEntityPtr& save);
    void OnSelectParent(int index);
    void OnCancelParent(int index) { SetParent(index, nullptr); }
    // `resetDrop` frees every lock.
    void RefreshAll(bool resetDrop);
    void RefreshParents();
    void RefreshDrops(bool resetDrop);
    void RefreshChildPreview();

    void CacheDropSprites(const Drop& drop);
    const Sprite* GetDropSprite(const Drop& drop, size_t index) const;
    const Sprite* GetOptionSprite(const Drop& drop, const EggSelectOption& option, size_t index) const;
    static const Sprite* GetItemSprite(const std::string& itemID);
    DropOption NewDropOption(const Drop& drop, const EggSelectOption& option, size_t index) const;
    DropOption NewDropOption(const Drop& drop, const std::string& text, size_t index) const;
    void FillDrop(const Drop& drop, std::vector<DropOption> entries, int value, Callback<int> call);
    // The drop-down's handler ignores this change.
    void SetDropValue(const Drop& drop, int value);

    void InitOptionDrop(const Drop& drop, EggLock lock, Callback<int> call);
    void OnGenderDrop(int value) { OnOptionDrop(DropGender, EggLock::Gender, value); }
    void OnTalentMainDrop(int value) { OnOptionDrop(DropTalentMain, EggLock::TalentMain, value); }
    void OnTalentDrop(int value) { OnOptionDrop(DropTalent, EggLock::Talent, value); }
    void OnSkillDrop(int value) { OnOptionDrop(DropSkill, EggLock::Skill, value); }
    void OnIndDrop(int value) { OnOptionDrop(DropInd, EggLock::Ind, value); }
    void OnIndDrop2(int value) { OnOptionDrop(DropInd2, EggLock::Ind2, value); }
    void OnOptionDrop(const Drop& drop, EggLock lock, int newValue);
    void SetLock(const Drop& drop, EggLock lock, int value);
    void ShowUseItemSelect(const EggSelectOption& option, const Action& apply);

    void InitVipDrop();
    void OnVipDrop(int value);
    UIFormEggVipType GetVipType() const;
    EggService Service() const;
    void RefreshVipInfo();
    void RefreshPlayerInfo();

    void OnEnter() { TryEnter(false); }
    void TryEnter(bool isAdPay);
    void TryEnterCore(bool isAdPay);
    void SetEnterInteractable(bool value);
    void ShowAdHatchSelect();

    std::vector<Ref<UIFormEntityEggSelectItem>> Items;  // father, mother
    Ref<UIFormEntityEggSelectItem> ItemNew;
    Drop DropGender, DropTalentMain, DropTalent, DropSkill, DropInd, DropInd2, DropVip;
    Ref<engine::Text> TextPlayer, TextDD, TextTime;
    Ref<engine::Button> ButtonEnter, ButtonClose;

    Ref<UIFormEntityEgg> control;
    int slotIndex = -1;
    EggParents parents;
    EggLocks locks{parents};
    int vipIndex = 0;
    bool isEntering = false;
    bool isRefreshDrop = false;                    // the panel itself is setting a drop-down
    std::vector<const Sprite*> genderDropSprites;  // random, male, female, as laid out
    std::map<const engine::Dropdown*, const Sprite*> dropDefaultSprites;
    bool hasTextDDDefaultColor = false;
    Color textDDDefaultColor;
};
