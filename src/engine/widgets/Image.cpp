/*
 * Works out where a sprite lies in the node's rectangle and how much of it shows, then passes it
 * to the draw list. Draw takes one of three ways: a dial for a partial radial fill, slices for a
 * sprite with borders unless it covers, and a plain part of the picture for the rest. The visible
 * part goes along as fractions of the whole.
 */
#include "engine/widgets/Image.h"

#include "engine/render/DrawList.h"

namespace engine {
namespace {

constexpr Color GreyedTint{0.62f, 0.66f, 0.7f, 0.55f};

bool HasBorders(const Sprite* sprite) {
    return sprite && sprite->slice.left + sprite->slice.top + sprite->slice.right + sprite->slice.bottom > 0;
}

// `inner` as fractions of `outer`.
Rect FractionOf(const Rect& inner, const Rect& outer) {
    return Rect::FromCorners((inner.Min() - outer.Min()) / outer.Size(), (inner.Max() - outer.Min()) / outer.Size());
}

// The part of `rect` that a fill of this amount covers.
Rect Filled(Rect rect, FillFrom from, float amount) {
    // A width of 200 filled to 0.25 from the right loses 150: x moves by 150 and a width of 50 is
    // left. Radial matches no case and keeps the whole rectangle.
    const Vec2 missing = rect.Size() * (1 - amount);
    if (from == FillFrom::Right) rect.x += missing.x;
    if (from == FillFrom::Top) rect.y += missing.y;
    if (from == FillFrom::Left || from == FillFrom::Right) rect.width -= missing.x;
    if (from == FillFrom::Bottom || from == FillFrom::Top) rect.height -= missing.y;
    return rect;
}

}  // namespace

void Image::Bind(Binder& bind) {
    Graphic::Bind(bind);
    bind("sprite", sprite);
    bind("keepAspect", keepAspect);
    bind("cover", cover);
    bind("flipX", flipX);
    bind("flipY", flipY);
    bind("borderScale", borderScale);
    bind("fill", fillAmount);
    bind("fillFrom", fillFrom);
    SetFillAmount(fillAmount);
    if (!bind.Has("sprite")) return;

    // From here on a null sprite draws nothing instead of a plain rectangle.
    isPlainColor = false;
    const Node& node = GetNode();
    // Anchors that do not stretch and a zero size mean that nothing else has sized the node.
    if (node.AnchorMin() == node.AnchorMax() && node.SizeDelta() == Vec2(0)) SetNativeSize();
}

void Image::SetSprite(const Sprite* value) {
    sprite = value;
    isPlainColor = false;
}

void Image::SetNativeSize() {
    if (sprite) GetNode().SetSize(sprite->size);
}

Rect Image::PictureRect(const Rect& rect) const {
    if (!sprite || (!keepAspect && !cover)) return rect;
    const Vec2 ratio = rect.Size() / sprite->size;
    // A 100x100 sprite in a 400x200 rectangle has the ratios 4 and 2: it becomes 200x200 to fit,
    // or 400x400 to cover.
    const Vec2 half = sprite->size * (cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y)) / 2.0f;
    return Rect::FromCorners(rect.Center() - half, rect.Center() + half);
}

// A bar is drawn whole at its shorter length, which keeps both ends round, until the ends meet; then it is cut.
Rect Image::ShortenedBar(const Rect& picture) const {
    const Insets& slice = sprite->slice;
    const Vec2 ends = Vec2(slice.left + slice.right, slice.top + slice.bottom) * borderScale / picture.Size();
    // With ends of 40 on a bar of 200 the least share is 0.2. A fill of 0.1 is then drawn as a bar
    // of 40, of which Draw shows the first half.
    const float least = fillFrom == FillFrom::Left || fillFrom == FillFrom::Right ? ends.x : ends.y;
    return Filled(picture, fillFrom, Clamp01(std::max(fillAmount, least)));
}

void Image::Draw(DrawList& list, const Placement& placement) {
    const Rect& rect = placement.rect;
    // An empty rectangle would also make the fractions below divide by zero.
    if ((!sprite && !isPlainColor) || fillAmount <= 0 || rect.width <= 0 || rect.height <= 0) return;

    const Vec2 mirror(flipX ? -1 : 1, flipY ? -1 : 1);
    // Mirrors about the centre: with the centre at x = 50 the shift is 100, so 0 and 100 change
    // places.
    const Affine toScreen = placement.transform * Affine{{mirror.x, 0}, {0, mirror.y}, rect.Center() * (1.0f - mirror)};
    const Color color = Tint() * placement.tint * (placement.isGreyed ? GreyedTint : Color::White());
    const Rect picture = PictureRect(rect);
    // Cut to the rectangle before filling, so that with `cover` the fill is measured along the
    // visible part.
    const Rect shown = Filled(picture.Intersection(rect), fillFrom, fillAmount);
    if (fillFrom == FillFrom::Radial && fillAmount < 1) {
        list.Radial(sprite, toScreen, picture, 90, -360 * fillAmount, color);
    } else if (HasBorders(sprite) && !cover) {
        const Rect bar = ShortenedBar(picture);
        list.Sliced(sprite, toScreen, bar, color, borderScale, FractionOf(shown, bar));
    } else {
        list.PicturePart(sprite, toScreen, picture, FractionOf(shown, picture), color);
    }
}

}  // namespace engine
