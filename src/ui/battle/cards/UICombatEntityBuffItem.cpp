#include "ui/battle/cards/UICombatEntityBuffItem.h"

#include "data/records/CombatBuffData.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/helpers/Mathu.h"

void UICombatEntityBuffItem::Bind(engine::Binder& bind) {
    bind("Image", Image);
    bind("ImageProg", ImageProg);
    bind("TextCount", TextCount);
    bind("TextName", TextName);
}

void UICombatEntityBuffItem::Init(const CombatBuffData& buff, const Sprite* icon) {
    TextName->SetText(buff.Key);
    Image->SetSprite(icon);
    Refresh(buff);
}

void UICombatEntityBuffItem::ShowName(bool state) {
    Mathu::SetActive(TextName, state);
}

void UICombatEntityBuffItem::Refresh(const CombatBuffData& buff) {
    // Cure buffs count the monster's decisions, not time.
    const bool isTimed = buff.Type != CombatBuffType::Cure;
    Mathu::SetActive(ImageProg, isTimed);
    if (isTimed) ImageProg->SetFillAmount(buff.ProgTime());
    TextCount->SetText(buff.CountNow > 1 ? std::to_string(buff.CountNow) : "");
}
