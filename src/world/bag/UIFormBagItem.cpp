/*
 * Ties a pooled cell to one stack; the highlight is set from outside, because the form updates all
 * cells when one is chosen.
 */
#include "world/bag/UIFormBagItem.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "frame/helpers/Mathu.h"
#include "ui/parts/UIPartEntityItem.h"
#include "world/bag/UIFormBag.h"

void UIFormBagItem::Bind(engine::Binder& bind) {
    bind("PartEItem", PartEItem);
    bind("ImageBack", ImageBack);
    bind("Button", Button);
    bind("Colors", Colors);
}

void UIFormBagItem::Init(Ref<UIFormBag> form, SaveItemPtr stack) {
    control = form;
    save = std::move(stack);
    PartEItem->Init(save);
    // Set again on each Init, as a reused cell gets a new stack.
    Mathu::AddButton(Button, {this, [this] { control->OnSelect(*this); }});
}

void UIFormBagItem::SetSelected(bool isSelected) {
    ImageBack->SetTint(Colors.at(isSelected));
}
