// Widgets that only change how the branch below them is shown: a CanvasGroup fades it or keeps taps from it, and
// a Clip hides whatever reaches out of the node's rectangle.
#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

class CanvasGroup : public Component, public Widget {
public:
    void Bind(Binder& bind) override;
    Widget* AsWidget() final { return this; }

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }
    // Off, the controls below still catch taps but ignore them.
    bool IsInteractable() const { return isInteractable; }
    void SetInteractable(bool value) { isInteractable = value; }
    // Off, taps pass through the whole branch.
    bool BlocksTaps() const { return blocksTaps; }
    void SetBlocksTaps(bool value) { blocksTaps = value; }

    void Affect(Placement& placement) const override;

private:
    float alpha = 1;
    bool isInteractable = true;
    bool blocksTaps = true;
};

class Clip : public Component, public Widget {
public:
    void Bind(Binder& bind) override { bind("inset", inset); }
    Widget* AsWidget() final { return this; }
    void ClipChildren(Placement& placement) const override;

private:
    Insets inset;
};

}  // namespace engine
