// The base of everything that puts colour on the screen, in the world or on a canvas.
#pragma once

#include "engine/core/Color.h"
#include "engine/resources/Binder.h"
#include "engine/scene/Component.h"

namespace engine {

class Drawable : public Component {
public:
    void Bind(Binder& bind) override { bind("color", tint); }

    Color Tint() const { return tint; }
    void SetTint(Color value) { tint = value; }
    float Alpha() const { return tint.a; }
    void SetAlpha(float value) { tint.a = value; }

private:
    Color tint;
};

}  // namespace engine
