/*
 * Fills one pooled slot row, hiding both pictures and the time when there is nothing to show.
 */
#include "world/phone/UIFormPhoneEggInfoItem.h"

#include "data/DataSystem.h"
#include "data/config/GlobalSystem.h"
#include "data/monster/SaveEntity.h"
#include "data/save/SaveEgg.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/helpers/Mathu.h"
#include "monsters/eggs/Eggs.h"

void UIFormPhoneEggInfoItem::Bind(engine::Binder& bind) {
    bind("ImageEgg", ImageEgg);
    bind("ImagePreview", ImagePreview);
    bind("TextName", TextName);
    bind("TextTime", TextTime);
}

void UIFormPhoneEggInfoItem::Init(const SaveEggPtr& egg) {
    const GlobalConfigString& texts = GlobalSystem::String();
    // An egg without a Child is treated as an empty slot, as the name and preview both come from
    // the Child.
    const bool isFilled = egg && egg->Child;
    Mathu::SetActive(ImageEgg, isFilled);
    Mathu::SetActive(ImagePreview, isFilled);
    TextName->SetText(isFilled ? Format(texts._UI_Phone_Egg_Name, egg->Child->Name()) : texts._UI_Phone_Egg_Empty);
    // Rows are reused, so the empty case has to overwrite the old time.
    TextTime->SetText(isFilled ? eggs::GetTimeInfo(*egg) : "");
    if (!isFilled) return;
    // The egg's picture is that of the item which the config assigns to its entity type.
    ImageEgg->SetSprite(DataSystem::GetItem(GlobalSystem::Data().Dict_Item_Entity_ID[egg->TypeEntity])->Icon);
    ImagePreview->SetSprite(egg->Child->Icon());
}
