// A picture in the world. It measures its logical size over `pixelsPerUnit`, unless `drawSize` gives the units, in
// which case a sprite with borders is drawn in nine slices. `spritePivot` is the point that lies on the node.
#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    void Bind(Binder& bind) override;
    void Draw(DrawList& list, const Affine& toScreen, Color ambient) const override;
    bool IsBlank() const override { return !sprite; }

    const Sprite* GetSprite() const { return sprite; }
    void SetSprite(const Sprite* value) { sprite = value; }
    bool FlipX() const { return flipX; }
    void SetFlipX(bool value) { flipX = value; }
    void SetFlipY(bool value) { flipY = value; }
    float PixelsPerUnit() const { return pixelsPerUnit; }
    // Brightens the picture, from 0 to 1, as when it is hit.
    float Flash() const { return flash; }
    void SetFlash(float value) { flash = value; }

    // In the node's own units.
    Vec2 Size() const;

private:
    const Sprite* sprite = nullptr;
    float pixelsPerUnit = 16;
    Vec2 drawSize{0};
    Vec2 spritePivot{0.5f};
    bool flipX = false, flipY = false;
    // Grows about the node until it hides everything behind it, whatever the window's shape.
    bool cover = false;
    float flash = 0;
};

}  // namespace engine
