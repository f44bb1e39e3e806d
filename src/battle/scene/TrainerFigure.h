// A trainer at the side of the field. It is the template's own figure until it is given a portrait, which it then wears
// on that person's coat and boots.
#pragma once

#include "frame/Prelude.h"

namespace engine {
class SpriteRenderer;
}

class TrainerFigure : public engine::Component {
public:
    // Null if nothing has been drawn for the portrait to stand on.
    static const Sprite* LegsOf(const Sprite* portrait);

    void Bind(engine::Binder& bind) override;
    void Wear(const Sprite* portrait);

private:
    Ref<Node> Figure, Dressed;
    Ref<engine::SpriteRenderer> Bust, Legs;
};
