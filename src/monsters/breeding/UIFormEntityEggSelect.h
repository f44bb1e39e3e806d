// The breeding panel of the egg house. The player picks two parents, locks parts of the child, chooses a service and
// enters the egg. It only shows and asks: the rules are EggParents, EggLocks, EggInheritance, EggService and EggOrder.
#pragma once

#include <map>
#include <optional>

#include "data/Enums.h"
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

private:
    using Drop = Ref<engine::Dropdown>;

    // Any change of the parents frees every lock.
    void SetParents(SaveEntityPtr father, SaveEntityPtr mother);
    void SetParent(int index, const SaveEntityPtr& save);
    void InitParentItem(int index, const SaveEntityPtr& save);
    void OnSelectParent(int index);
    void OnCancelParent(int index) { SetParent(index, nullptr); }
    void RefreshAll();
    void RefreshParents();
    void RefreshDrops();
    void RefreshChildPreview();

    const Drop& DropOf(EggLock lock) const;
    void CacheDropSprites(const Drop& drop);
    const Sprite* GetDropSprite(const Drop& drop, size_t index) const;
    const Sprite* GetOptionSprite(const Drop& drop, const EggSelectOption& option, size_t index) const;
    void InitOptionDrop(EggLock lock);
    // Shows the entry that is in force, without raising an event.
    void SetDropValue(EggLock lock);
    void OnOptionDrop(EggLock lock, int newValue);
    void SetLock(EggLock lock, int value);
    void ShowUseItemSelect(const EggSelectOption& option, const Action& apply);

    void InitVipDrop();
    void OnVipDrop(int) { RefreshVipInfo(); }
    UIFormEggVipType GetVipType() const;
    EggService Service() const;
    void RefreshVipInfo();
    void RefreshPlayerInfo();

    void OnEnter() { TryEnter(false); }
    void TryEnter(bool isAdPay);
    void ShowAdHatchSelect();

    std::vector<Ref<UIFormEntityEggSelectItem>> Items;  // father, mother
    Ref<UIFormEntityEggSelectItem> ItemNew;
    Drop DropGender, DropTalentMain, DropTalent, DropSkill, DropInd, DropInd2, DropVip;
    Ref<engine::Text> TextPlayer, TextDD, TextTime;
    Ref<engine::Button> ButtonEnter, ButtonClose;

    Ref<UIFormEntityEgg> control;
    int slotIndex = -1;
    EggParents parents;
    std::optional<EggLocks> locks;  // from Init on
    std::map<const engine::Dropdown*, std::vector<const Sprite*>> dropDefaultSprites;
    Color textDDDefaultColor;
};
