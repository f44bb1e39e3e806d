#include "world/events/UIFormActiveButtonItem.h"

#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/helpers/Mathu.h"
#include "world/events/UIFormActive.h"

namespace {
constexpr float TabSeconds = 0.3f;
}

void UIFormActiveButtonItem::Bind(engine::Binder& bind) {
    bind("TextName", TextName);
    bind("ImageBack", ImageBack);
    bind("ButtonClick", ButtonClick);
    bind("Rect", Rect);
    bind("Colors", Colors);
    bind("Sizes", Sizes);
}

void UIFormActiveButtonItem::Init(Ref<UIFormActive> form, int index) {
    control = form;
    Mathu::AddButton(ButtonClick, {this, [this, index] { control->OnClick(static_cast<UIActiveType>(index)); }});
}

void UIFormActiveButtonItem::SetSelected(bool isSelected) {
    TextName->SetTint(Colors.at(!isSelected));
    ImageBack->SetTint(Colors.at(isSelected));
    engine::Tween::KillAll(Rect);
    engine::tween::SizeDelta(Rect, Sizes.at(isSelected), TabSeconds);
}
