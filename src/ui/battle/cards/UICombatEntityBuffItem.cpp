#include "ui/battle/cards/UICombatEntityBuffItem.h"

#include "data/records/CombatBuffData.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/helpers/Mathu.h"
#include "ui/UISystem.h"
#include "ui/battle/UIStateControl.h"
#include "ui/battle/cards/UIMenuCombatControl.h"

void UICombatEntityBuffItem::Bind(engine::Binder& bind) {
    bind("Image", Image);
    bind("ImageProg", ImageProg);
    bind("TextCount", TextCount);
    bind("TextName", TextName);
}

void UICombatEntityBuffItem::Init(const CombatBuffData& buff) {
    TextName->SetText(buff.Key);
    // A buff without an icon of its own shows the template's, and never that of a buff shown here before.
    if (!TemplateIcon) TemplateIcon = Image->GetSprite();
    const auto row = std::ranges::find(Datas(), buff.IDBuff(), &UICombatBuffData::ID);
    Image->SetSprite(row != Datas().end() ? row->Icon : *TemplateIcon);
    Refresh(buff);
}

const std::vector<UICombatBuffData>& UICombatEntityBuffItem::Datas() {
    return UISystem::SC()->MCC()->BuffDatas;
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
