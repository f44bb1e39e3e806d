/*
 * Picks sprites by index or by threshold. In the element chip one index selects the icon, the
 * colour and the name, so Sprites and Colors must both follow the order of DataEntityClassType.
 */
#include "ui/parts/UIPartImage.h"

#include "data/config/GlobalSystem.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/helpers/LC.h"
#include "frame/helpers/Mathu.h"

void UIPartImage::Bind(engine::Binder& bind) {
    bind("Image", Image);
    bind("Sprites", Sprites);
}

void UIPartImage::Init(int index) {
    if (index < 0 || index >= std::ssize(Sprites)) return LC::Error("图像超出索引：" + GetNode().Name());
    SetSprite(Sprites[index]);
}

void UIPartImage::SetSprite(const Sprite* sprite) {
    Image->SetSprite(sprite);
}

void UIPartElementChip::Bind(engine::Binder& bind) {
    UIPartImage::Bind(bind);
    bind("ImageBack", ImageBack);
    bind("TextName", TextName);
    bind("Colors", Colors);
}

void UIPartElementChip::Init(int index) {
    UIPartImage::Init(index);
    // The base has compared the index with Sprites only, so Colors needs a check of its own.
    if (index < 0 || index >= std::ssize(Colors)) return;
    ImageBack->SetTint(Colors[index]);
    TextName->SetText(GlobalSystem::Data().Dict_EntityClassType[static_cast<DataEntityClassType>(index)]);
}

void UIPartElementChip::ShowName(bool state) {
    Node& node = GetNode();
    // The full size is noted on the first call, before any shrinking, so that it can be restored
    // later.
    if (namedSize.x == 0) namedSize = node.Size();
    Mathu::SetActive(TextName, state);
    Mathu::SetActive(ImageBack, state);
    node.SetSize(state ? namedSize : Vec2(namedSize.y));
}

void UIPartSliderImage::Bind(engine::Binder& bind) {
    bind("Image", Image);
    bind("ColorFloats", ColorFloats);
    bind("Sprites", Sprites);
}

void UIPartSliderImage::Init(float value) {
    std::optional<size_t> highest;
    for (size_t i = 0; i < ColorFloats.size(); ++i) {
        // Thresholds may stand in any order, and the later of two equal ones wins: with 0, 0.5 and
        // 0.2, a value of 0.3 picks index 2.
        if (ColorFloats[i] <= value && (!highest || ColorFloats[i] >= ColorFloats[*highest])) highest = i;
    }
    // A value below every threshold keeps the current sprite.
    if (highest) Image->SetSprite(Sprites.at(*highest));
}
