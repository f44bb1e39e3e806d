// Images that show one sprite of a list, chosen by its index or by a value.
#pragma once

#include "ui/parts/UIPart.h"

class UIPartImage : public UIPart {
public:
    void Bind(engine::Binder& bind) override;
    // An index outside the list is logged and changes nothing.
    virtual void Init(int index);
    void SetSprite(const Sprite* sprite);

    Ref<engine::Image> Image;
    std::vector<const Sprite*> Sprites;
};

// An element's icon together with its name, on a chip of its colour.
class UIPartElementChip : public UIPartImage {
public:
    void Bind(engine::Binder& bind) override;
    void Init(int index) override;
    // Without its name the chip shrinks to its icon.
    void ShowName(bool state);

private:
    Ref<engine::Image> ImageBack;
    Ref<engine::Text> TextName;
    std::vector<Color> Colors;
    Vec2 namedSize{0};
};

// Shows the sprite of the highest threshold that a value has reached.
class UIPartSliderImage : public UIPart {
public:
    void Bind(engine::Binder& bind) override;
    void Init(float value);

private:
    Ref<engine::Image> Image;
    std::vector<float> ColorFloats;
    std::vector<const Sprite*> Sprites;
};
