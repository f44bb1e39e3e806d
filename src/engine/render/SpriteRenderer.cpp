/*
 * Draws a sprite in a rectangle laid about the node by its pivot, grown over the clip if `cover`
 * is set, and then adds the flash on top.
 */
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

// Scales `rect` about the origin until it holds `view`.
Rect GrownToCover(const Rect& rect, const Rect& view) {
    // Starting at 1 means that it never shrinks. A rect from -1 to 1 and a view from -3 to 2 ask
    // for 3 and 2, and the larger wins. An edge at 0 is passed over, as no factor would move it.
    float factor = 1;
    for (const int axis : {0, 1}) {
        if (rect.Min()[axis] < 0) factor = std::max(factor, view.Min()[axis] / rect.Min()[axis]);
        if (rect.Max()[axis] > 0) factor = std::max(factor, view.Max()[axis] / rect.Max()[axis]);
    }
    return Rect::FromCorners(rect.Min() * factor, rect.Max() * factor);
}

}  // namespace

void SpriteRenderer::Bind(Binder& bind) {
    Renderer::Bind(bind);
    bind("sprite", sprite);
    bind("pixelsPerUnit", pixelsPerUnit);
    bind("drawSize", drawSize);
    bind("spritePivot", spritePivot);
    bind("flipX", flipX);
    bind("flipY", flipY);
    bind("cover", cover);
    if (pixelsPerUnit <= 0) bind.Fail("pixelsPerUnit", "must be above 0");
}

Vec2 SpriteRenderer::Size() const {
    // A `drawSize` with even one side set counts as given. Otherwise a sprite of 32 by 16 at 16
    // pixels per unit measures 2 by 1.
    return drawSize != Vec2(0) || !sprite ? drawSize : sprite->size / pixelsPerUnit;
}

void SpriteRenderer::Draw(DrawList& list, const Affine& toScreen, Color ambient) const {
    if (!sprite) return;
    // Turning the axes mirrors the picture about the node, so the pivot stays on it.
    const Affine flipped{flipX ? -toScreen.xAxis : toScreen.xAxis, flipY ? -toScreen.yAxis : toScreen.yAxis,
                         toScreen.origin};
    const Vec2 size = Size();
    Rect rect = Rect::FromCorners(-spritePivot * size, (1.0f - spritePivot) * size);
    if (cover) rect = GrownToCover(rect, flipped.Inverse().Bounds(list.Clip()));

    const auto paint = [&](Color color, Blend blend) {
        list.Sliced(sprite, flipped, rect, color, 1 / pixelsPerUnit, DrawList::Whole, blend);
    };
    // Its alpha also scales the flash, so a sprite fades out together with its flash.
    const Color color = Tint() * ambient;
    paint(color, BlendMode());
    // Light added twice carries the middle tones to white.
    for (int pass = 0; pass < 2 && flash > 0; ++pass) paint(Color::White().WithAlpha(flash * color.a), Blend::Additive);
}

}  // namespace engine
