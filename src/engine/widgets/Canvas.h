// The root of an interface. Its node covers the screen and is scaled so that 1920x1080 just fits, which makes world
// positions below it screen pixels. A Canvas below another one is an ordinary node of the outer one.
#pragma once

#include <vector>

#include "engine/widgets/Widget.h"

namespace engine {

class Canvas : public Component {
public:
    static constexpr Vec2 ReferenceSize{1920, 1080};

    // A widget on the screen.
    struct Shown {
        Component* component;
        Widget* widget;
        Placement placement;

        bool Covers(Vec2 point) const;
    };

    void Bind(Binder& bind) override;
    void OnEnabled() override;
    void OnFrame() override { FitToScreen(); }

    // Higher orders are drawn later.
    void SetOrder(int value) { order = value; }
    // Screen pixels to a reference pixel.
    static float Scale();

    static void DrawAll(DrawList& list);
    // Every running widget of every canvas, from back to front, also those that are clipped away. It holds until
    // game code next runs.
    static std::vector<Shown> Survey();
    // The topmost widget that catches a tap at a screen point.
    static const Shown* HitTest(const std::vector<Shown>& survey, Vec2 point);

private:
    // Back to front and laid out.
    static std::vector<Ref<Canvas>> Prepare();
    void FitToScreen();

    int order = 0;
};

}  // namespace engine
