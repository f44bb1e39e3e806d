/*
 * Shows the bag's filled quick slots as buttons and uses an item when one is pressed. The press
 * goes from the button to the menu, then to the local player's control, and ends in a full rebuild
 * of the list.
 */
#include "ui/battle/menus/UIMenuItemControl.h"

#include "battle/scene/PlayerControl.h"
#include "data/GlobalCache.h"
#include "data/player/PlayerSystem.h"
#include "data/records/DataItem.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/helpers/Mathu.h"

void UIOptionItemItem::Bind(engine::Binder& bind) {
    bind("Button", Button);
    bind("TextName", TextName);
    bind("TextInfo", TextInfo);
    bind("TextNumber", TextNumber);
    bind("Image", Image);
}

void UIOptionItemItem::Init(Ref<UIMenuItemControl> owner, const SaveBagItemPtr& slot) {
    control = owner;
    save = slot;
    const DataItem& item = save->Data();
    TextName->SetText(item.Name);
    TextInfo->SetText(item.Info);
    Image->SetSprite(item.Icon);
    TextNumber->SetText(fmt::format("x{0}", save->Number()));
    Mathu::AddButton(Button, {this, &UIOptionItemItem::OnUse});
}

void UIOptionItemItem::OnUse() {
    // The slot may have run empty since the button was made.
    if (save->IsHave()) control->OnUse(save->Save());
}

void UIMenuItemControl::Bind(engine::Binder& bind) {
    // The base binds the prefab that the buttons are cloned from.
    UIMenuList::Bind(bind);
    bind("TFEmpty", TFEmpty);
    bind("TFForbidden", TFForbidden);
}

void UIMenuItemControl::InitItem() {
    Recycle();
    const GlobalCacheData& record = GlobalCache::Data();
    // The flag counts only in a Pvp stage; elsewhere items are allowed whatever it says.
    const bool isForbidden = record.LevelStageType == LevelType::Pvp && !record.Pvp_CanUseItem;
    for (const SaveBagItemPtr& slot : record.ItemEquips) {
        if (!isForbidden && slot->IsHave()) AddButton().Init(this, slot);
    }
    TFForbidden->SetActive(isForbidden);
    // Read after the loop has filled the list. The two notices exclude each other.
    TFEmpty->SetActive(!isForbidden && list.empty());
}

void UIMenuItemControl::OnUse(const SaveItemPtr& item) {
    if (!PlayerSystem::IsLocal()) return;
    PlayerSystem::LocalAI()->OnUse(item);
    // Numbers are written only when a button is set up, so the rebuild is what updates them and
    // drops emptied slots.
    InitItem();
}
