// The base of images and texts. A graphic lets taps through to what lies beneath unless it is set to block them.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/widgets/Widget.h"

namespace engine {

class Graphic : public Drawable, public Widget {
public:
    void Bind(Binder& bind) override {
        Drawable::Bind(bind);
        bind("blocks", blocksTaps);
    }
    Widget* AsWidget() final { return this; }

    void SetBlocksTaps(bool value) { blocksTaps = value; }
    bool CatchesTaps() const override { return blocksTaps; }

private:
    bool blocksTaps = false;
};

}  // namespace engine
