// DrawList's nine-slice panels.
#include "engine/core/Keys.h"
#include "engine/render/DrawList.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

// One row or column of a nine-slice panel: its place, and the fractions of the picture that it shows.
struct Strip {
    float from, to, pictureFrom, pictureTo;

    // Returns whether anything is left.
    bool Cut(float low, float high) {
        // The ends are overwritten before the picture's fractions are worked out, so those need
        // the strip as it was. A strip from 10 to 30 that shows 0.2 to 0.6, cut to 20 to 30, shows
        // 0.4 to 0.6.
        const Strip whole = *this;
        from = std::max(from, low);
        to = std::min(to, high);
        // Also drops a strip that had no width to begin with, such as that of a border of 0, which
        // keeps the division below from dividing by zero.
        if (to <= from) return false;
        const auto picture = [&](float at) {
            return Lerp(whole.pictureFrom, whole.pictureTo, (at - whole.from) / (whole.to - whole.from));
        };
        pictureFrom = picture(from);
        pictureTo = picture(to);
        return true;
    }
};

// With a length of 100 from 0, borders of 10 and 20 on a picture 50 long and a scale of 2, the
// strips end at 20, 60 and 100 and the picture is split at 0.2 and 0.6. The scale moves only the
// places, not the fractions.
std::array<Strip, 3> MakeStrips(float start, float length, float lowBorder, float highBorder, float logicalLength,
                                float scale) {
    const float end = start + length, low = start + lowBorder * scale, high = end - highBorder * scale;
    const float pictureLow = lowBorder / logicalLength, pictureHigh = 1 - highBorder / logicalLength;
    return {{{start, low, 0, pictureLow}, {low, high, pictureLow, pictureHigh}, {high, end, pictureHigh, 1}}};
}

}  // namespace

void DrawList::Sliced(const Sprite* sprite, const Affine& toScreen, const Rect& rect, Color color, float borderScale,
                      const Rect& part, Blend blend) {
    const Insets border = sprite ? sprite->slice : Insets{};
    const Vec2 borders(border.left + border.right, border.top + border.bottom);
    // A null sprite has no borders and leaves here, so the code below may dereference it.
    if (borders == Vec2(0)) return PicturePart(sprite, toScreen, rect, part, color, blend);
    if (!IsVisible(toScreen, rect, color)) return;

    // Both axes shrink together, which keeps round corners round.
    for (const int axis : {0, 1}) {
        if (borders[axis] > 0) borderScale = std::min(borderScale, rect.Size()[axis] / borders[axis]);
    }
    const Region& region = Find(sprite, toScreen, sprite->size * borderScale);
    const Rect shown = PartOf(rect, part);
    const Ink ink = MakeInk(color, blend);
    const auto columns = MakeStrips(rect.x, rect.width, border.left, border.right, sprite->size.x, borderScale);
    for (Strip row : MakeStrips(rect.y, rect.height, border.bottom, border.top, sprite->size.y, borderScale)) {
        if (!row.Cut(shown.y, shown.Max().y)) continue;
        // A copy for each row, since Cut changes the strip and the next row needs it whole.
        for (Strip column : columns) {
            if (!column.Cut(shown.x, shown.Max().x)) continue;
            AddQuad(region, toScreen, Rect::FromCorners({column.from, row.from}, {column.to, row.to}),
                    Rect::FromCorners({column.pictureFrom, row.pictureFrom}, {column.pictureTo, row.pictureTo}), ink);
        }
    }
}

}  // namespace engine
