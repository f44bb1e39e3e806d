/*
 * Looks up a talent by id, shows its name on a tinted chip and keeps the record, from which a tap
 * composes the description.
 */
#include "monsters/detail/UIFormEntityInfoTalentItem.h"

#include "data/DataSystem.h"
#include "data/Mathg.h"
#include "data/config/GlobalSystem.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/helpers/Mathu.h"
#include "monsters/ScreenHelpers.h"
#include "ui/UISystem.h"

void UIFormEntityInfoTalentItem::Bind(engine::Binder& bind) {
    bind("Button", Button);
    bind("TextName", TextName);
    bind("ImageBack", ImageBack);
    bind("Colors", Colors);
}

void UIFormEntityInfoTalentItem::Init(const std::string& id) {
    // Set before the button is wired, because OnClick reads the record without looking it up
    // again.
    data = DataSystem::GetTalent(id);
    TextName->SetText(data->Name);
    ImageBack->SetTint(screens::ColorAt(Colors, data->Level()));
    Mathu::AddButton(Button, {this, &UIFormEntityInfoTalentItem::OnClick});
}

void UIFormEntityInfoTalentItem::OnClick() {
    const DataTalentValueType kind = data->TypeValue();
    // A buff is described by Mathg from the talent's Add() value, whereas the other kinds print
    // their own value text.
    const std::string effect =
        kind == DataTalentValueType::Buff ? Mathg::GetBuffInfo(data->Add()) : " " + data->ValueStr();
    UISystem::GetTipInfo(data->Name + "：" + data->Info + "\n" + GlobalSystem::String().Dict_DataTalentValueType[kind] +
                         ": " + effect);
}
