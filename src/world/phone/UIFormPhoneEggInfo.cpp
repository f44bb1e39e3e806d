#include "world/phone/UIFormPhoneEggInfo.h"

#include "data/DataSystem.h"
#include "data/GlobalCache.h"
#include "data/config/GlobalSystem.h"
#include "data/monster/SaveEntity.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/helpers/Mathu.h"
#include "monsters/eggs/EggMembership.h"
#include "monsters/eggs/Eggs.h"

void UIFormPhoneEggInfoItem::Bind(engine::Binder& bind) {
    bind("ImageEgg", ImageEgg);
    bind("ImagePreview", ImagePreview);
    bind("TextName", TextName);
    bind("TextTime", TextTime);
}

void UIFormPhoneEggInfoItem::Init(const SaveEggPtr& egg) {
    const GlobalConfigString& texts = GlobalSystem::String();
    const bool isFilled = egg && egg->Child;
    Mathu::SetActive(ImageEgg, isFilled);
    Mathu::SetActive(ImagePreview, isFilled);
    TextName->SetText(isFilled ? Format(texts._UI_Phone_Egg_Name, egg->Child->Name()) : texts._UI_Phone_Egg_Empty);
    TextTime->SetText(isFilled ? eggs::GetTimeInfo(*egg) : "");
    if (!isFilled) return;
    ImageEgg->SetSprite(DataSystem::GetItem(GlobalSystem::Data().Dict_Item_Entity_ID[egg->TypeEntity])->Icon);
    ImagePreview->SetSprite(egg->Child->Icon());
}

void UIFormPhoneEggInfo::Bind(engine::Binder& bind) {
    UIFormPhoneBase::Bind(bind);
    bind("PrefItem", PrefItem);
}

void UIFormPhoneEggInfo::Open(const std::string& id) {
    eggHouseID = id;
    Control->OpenPage(UIPhoneType::EggInfo);
}

void UIFormPhoneEggInfo::Refresh() {
    EPC.Reset(PrefItem);
    const int slots = EggMembership::GetUnlockSlotCount(GlobalCache::Data().GetEggHouse(eggHouseID));
    const SaveEggList all = GlobalCache::Data().GetEggs(eggHouseID);
    for (int slot = 0; slot < slots; ++slot) EPC.Get<UIFormPhoneEggInfoItem>()->Init(eggs::GetEgg(all, slot));
}
