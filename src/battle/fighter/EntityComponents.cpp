/*
 * Pops an order's icon and hides it again, and draws bars by scaling and tinting.
 */
#include "battle/fighter/EntityComponents.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

void EntityComponentTip::Bind(engine::Binder& bind) {
    bind("SR", SR);
    bind("sprites", sprites);
}

void EntityComponentTip::OnStart(EntityTipType type) {
    // Ends the previous pop first, so that its closing Recycle can't hide the new icon early.
    seq.Kill(true);
    SR->SetSprite(sprites.at(ToInt(type)));
    SR->SetEnabled(true);
    seq = engine::Tween::Sequence(this)
              .Append(engine::tween::PunchScale(GetNode(), Vec2(0.1f), 1))
              .AppendCallback({this, &EntityComponentTip::Recycle});
}

void EntityComponentTip::Recycle() {
    SR->SetEnabled(false);
}

void EntityHPBase::Bind(engine::Binder& bind) {
    bind("TF", TF);
    bind("Image", Image);
    bind("Colors", Colors);
}

void EntityHPBase::Refresh(float prog) {
    // A fraction of 1.2 draws a full bar and -0.1 an empty one.
    TF->SetLocalScale({engine::Clamp01(prog), TF->LocalScale().y});
}

void EntityHPBase::SetColor(int index) {
    Image->SetTint(Colors.at(index));
}
