// A party monster standing in the scenery with its shadow and its HP bar, on the node screen and in the secret realm.
// Tapping it opens its details. Every part may be left out of the template.
#pragma once

#include "data/Fwd.h"
#include "frame/Prelude.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Slider;
}  // namespace engine
class EntityPoolControl;

class UIFormLevelEntityItem : public engine::Component {
public:
    // Replaces the figures of both rows by the party, which takes turns between them.
    static std::vector<Ref<UIFormLevelEntityItem>> LineUp(EntityPoolControl& even, EntityPoolControl& odd);

    void Bind(engine::Binder& bind) override;
    void OnCreated() override { InitDefaultSize(); }

    void Init(const SaveEntityPtr& monster);
    void InitDefaultSize();
    void RefreshImageSize(const Sprite* sprite);
    void RefreshShadowScale(Vec2 imageSize);
    void OnClick();

private:
    Vec2 FittedSize(const Sprite* sprite) const;

    Ref<engine::CanvasGroup> CGroup;
    Ref<engine::Slider> SliderHP;
    Ref<engine::Image> Image, ImageShadow;
    Ref<engine::Button> Button;
    Vec2 ImageMaxSize{120, 120};
    float ImageSize = 70;  // what 16 pixels of a picture cover, and the width at which the shadow has scale 1
    bool UseSpritePixelSize = true;
    bool AllowUpscale = false;
    SaveEntityPtr save;
    Vec2 imageDefaultSize{0};
    bool isImageDefaultSizeInit = false;
};
