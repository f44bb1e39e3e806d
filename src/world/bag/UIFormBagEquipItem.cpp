/*
 * Draws a quick slot from its save record and leaves it to the bag form to decide what a tap does.
 * The form calls Refresh after it has filled the slot.
 */
#include "world/bag/UIFormBagEquipItem.h"

#include "data/records/DataItem.h"
#include "data/save/SaveSlots.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/helpers/Mathu.h"
#include "world/bag/UIFormBag.h"

void UIFormBagEquipItem::Bind(engine::Binder& bind) {
    bind("ImageHead", ImageHead);
    bind("ImageBack", ImageBack);
    bind("TextNumber", TextNumber);
    bind("Button", Button);
    bind("Colors", Colors);
}

void UIFormBagEquipItem::Init(Ref<UIFormBag> form, SaveBagItemPtr slot) {
    control = form;
    Data = std::move(slot);
    Mathu::AddButton(Button, {this, &UIFormBagEquipItem::OnClick});
    Refresh();
}

void UIFormBagEquipItem::Refresh() {
    const bool isFilled = Data->IsHave();
    ImageBack->SetTint(Colors.at(isFilled));
    TextNumber->SetText(isFilled ? fmt::format("x{}", Data->Number()) : "");
    Mathu::SetActive(ImageHead, isFilled);
    // The item's data is read only for a filled slot; an empty one just hides the picture.
    if (isFilled) ImageHead->SetSprite(Data->Data().Icon);
}

void UIFormBagEquipItem::OnClick() {
    control->OnSelect(*this);
    // Ends a punch still running, so quick taps don't pile up their scaling.
    engine::Tween::KillAll(ImageHead->GetNode(), true);
    engine::tween::PunchScale(ImageHead->GetNode(), Vec2(0.1f), 0.2f);
}
