/*
 * Derives the sprite of the legs from the portrait's path, and shows the dressed figure only if
 * that sprite exists.
 */
#include "battle/scene/TrainerFigure.h"

#include "engine/render/SpriteRenderer.h"

const Sprite* TrainerFigure::LegsOf(const Sprite* portrait) {
    if (!portrait) return nullptr;
    // Takes what follows the last slash, so "Sprite/Portrait/Guard" leads to
    // "Sprite/Portrait/Legs_Guard". Without a slash, npos + 1 wraps to 0 and the whole path is the
    // name.
    const std::string name = portrait->path.substr(portrait->path.rfind('/') + 1);
    return engine::Resources::FindSprite("Sprite/Portrait/Legs_" + name);
}

void TrainerFigure::Bind(engine::Binder& bind) {
    bind("Figure", Figure);
    bind("Dressed", Dressed);
    bind("Bust", Bust);
    bind("Legs", Legs);
}

void TrainerFigure::Wear(const Sprite* portrait) {
    const Sprite* legs = LegsOf(portrait);
    Figure->SetActive(!legs);
    Dressed->SetActive(legs != nullptr);
    Bust->SetSprite(portrait);
    Legs->SetSprite(legs);
}
