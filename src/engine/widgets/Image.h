// A sprite or a plain colour in the node's rectangle. A sprite with borders is nine-sliced, and any image can be
// shown in part, as a bar or a dial.
#pragma once

#include "engine/widgets/Graphic.h"

namespace engine {

// Where a partly filled image grows from. Radial runs clockwise from the top.
BOOST_DEFINE_ENUM_CLASS(FillFrom, Left, Right, Bottom, Top, Radial)

class Image : public Graphic {
public:
    void Bind(Binder& bind) override;

    const Sprite* GetSprite() const { return sprite; }
    // With no sprite the image draws nothing.
    void SetSprite(const Sprite* value);
    // Gives the node the sprite's logical size.
    void SetNativeSize();
    void SetFlipX(bool value) { flipX = value; }

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { fillAmount = Clamp01(value); }
    void SetFillFrom(FillFrom value) { fillFrom = value; }

    void Draw(DrawList& list, const Placement& placement) override;

private:
    // Where the whole picture lies; with `cover` it reaches beyond the node's rectangle.
    Rect PictureRect(const Rect& rect) const;
    Rect ShortenedBar(const Rect& picture) const;

    const Sprite* sprite = nullptr;
    bool isPlainColor = true;
    bool keepAspect = false;
    bool cover = false;
    bool flipX = false, flipY = false;
    float borderScale = 1;
    float fillAmount = 1;
    FillFrom fillFrom = FillFrom::Left;
};

}  // namespace engine
