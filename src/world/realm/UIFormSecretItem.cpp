/*
 * Draws one option and reports a tap by its position in the run's list. It keeps no selection
 * itself: the form decides and draws the rows anew.
 */
#include "world/realm/UIFormSecretItem.h"

#include "data/records/DataSceret.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/helpers/Mathu.h"
#include "world/realm/UIFormSecret.h"

void UIFormSecretItem::Bind(engine::Binder& bind) {
    bind("ImageHead", ImageHead);
    bind("TextInfo", TextInfo);
    bind("ButtonSelect", ButtonSelect);
    bind("ColorNormal", ColorNormal);
    bind("ColorSelect", ColorSelect);
}

void UIFormSecretItem::Init(Ref<UIFormSecret> form, const DataSceretItem& option, int position, bool isSelected) {
    control = form;
    index = position;
    TextInfo->SetText(option.Name);
    ImageHead->SetSprite(option.Icon);
    // Set both ways, since a pooled row may have been the selected one before.
    ButtonSelect->SetInteractable(!isSelected);
    ButtonSelect->GetNode().Get<engine::Image>()->SetTint(isSelected ? ColorSelect : ColorNormal);
    Mathu::AddButton(ButtonSelect, {this, &UIFormSecretItem::OnClick});
}

void UIFormSecretItem::OnClick() {
    // OnSelect recycles and refills the rows, this one included, so its fields may have changed
    // when the call returns.
    control->OnSelect(index);
}
