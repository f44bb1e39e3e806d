/*
 * Passes a tap to the form as a UIActiveType cast from the index, so the tabs must follow that
 * enum's order.
 */
#include "world/events/UIFormActiveButtonItem.h"

#include "world/events/UIFormActive.h"

void UIFormActiveButtonItem::Init(Ref<UIFormActive> form, int index) {
    control = form;
    OnTap({this, [this, index] { control->OnClick(static_cast<UIActiveType>(index)); }});
}
