/*
 * Shows one ladder step and hands its claim to the page that holds it. Init supplies the page and
 * the position that a press needs, and SetState then decides the caption, the markers and whether
 * the button can be pressed.
 */
#include "world/events/UIFormActiveEntityItem.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "frame/helpers/Mathu.h"
#include "ui/parts/UIPartEntityItem.h"
#include "world/events/UIFormActiveEntity.h"

void UIFormActiveEntityItem::Bind(engine::Binder& bind) {
    bind("TextTitle", TextTitle);
    bind("ButtonAward", ButtonAward);
    bind("PartItem", PartItem);
    bind("TFAvailable", TFAvailable);
    bind("TFDone", TFDone);
    bind("ButtonInfos", ButtonInfos);
}

void UIFormActiveEntityItem::Init(Ref<UIFormActiveEntity> page, const SaveItemPtr& item, int step) {
    control = page;
    index = step;
    PartItem->Init(item);
    Mathu::AddButton(ButtonAward, {this, [this] { control->OnAward(index); }});
}

void UIFormActiveEntityItem::SetState(State type) {
    // State counts from 1, so a list bound from the template needs four entries: Done reads index
    // 3.
    TextTitle->SetText(ButtonInfos.at(ToInt(type)));
    ButtonAward->SetInteractable(type == State::Available);
    TFAvailable->SetActive(type == State::Available);
    TFDone->SetActive(type == State::Done);
}
