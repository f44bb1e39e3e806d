#include "ui/parts/UIPartAutoSize.h"

#include "engine/widgets/Text.h"

void UIPartAutoSizeButton::Bind(engine::Binder& bind) {
    bind("buttonText", buttonText);
    bind("padding", padding);
}

void UIPartAutoSizeButton::AutoSize() {
    // The width comes first, since the label's height depends on it.
    GetNode().SetSize({buttonText->PreferredSize().x + padding.x, GetNode().Size().y});
    GetNode().SetSize(buttonText->PreferredSize() + padding);
}
