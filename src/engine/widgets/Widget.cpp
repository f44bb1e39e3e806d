/*
 * Reads and applies the small values that widgets share, such as alignments, fits and insets, and
 * registers the widget types with the templates.
 */
#include "engine/widgets/Widget.h"

#include "engine/resources/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"

namespace engine {

void ParseValue(std::string_view text, Alignment& value) {
    // Starts from the centre, so an axis that is not named stays at 0.5: "left" gives (0, 0.5) and
    // "top-right" gives (1, 1).
    value = {};
    for (const std::string& side : Split(text, '-')) {
        if (side == "left" || side == "right") {
            value.fraction.x = side == "right";
        } else if (side == "bottom" || side == "top") {
            value.fraction.y = side == "top";
        } else if (side != "center") {
            ThrowBadValue(text, "center, a side or a corner");
        }
    }
}

void Fit::Bind(Binder& bind) {
    bind("fit", axes);
    bind("minSize", minSize);
    bind("maxSize", maxSize);
}

float Fit::Limit(int axis, float length) const {
    // The minimum is applied last and wins: with a minimum of 50 and a maximum of 40, a length of
    // 45 becomes 50.
    return std::max(minSize[axis], maxSize[axis] > 0 ? std::min(length, maxSize[axis]) : length);
}

Rect Inside(const Rect& rect, const Insets& inset) {
    // y grows upwards, so the bottom inset moves the lower corner.
    return Rect::FromCorners(rect.Min() + Vec2(inset.left, inset.bottom), rect.Max() - Vec2(inset.right, inset.top));
}

void RegisterWidgets() {
    Templates::Register<Canvas, CanvasGroup, Clip, Image, Text, Row, Column, Grid, LayoutItem, Button, Toggle, Slider,
                        Dropdown, ScrollView, InputField>();
}

}  // namespace engine
