// The small parts that a monster carries: the icon that answers an order, and the bars, which spawns and warnings
// use too.
#pragma once

#include "battle/BattleTypes.h"
#include "engine/tween/Tween.h"

namespace engine {
class SpriteRenderer;
}

class EntityComponentBase : public engine::Component {
public:
    virtual void Init() {}
    virtual void Recycle() {}
    virtual void VSMove() {}
};

class EntityComponentTip : public EntityComponentBase {
public:
    void Bind(engine::Binder& bind) override;
    // Pops the icon for a second, replacing the last one.
    void OnStart(EntityTipType type);
    void Init() override { seq.Kill(true); }
    void Recycle() override;

private:
    Ref<engine::SpriteRenderer> SR;
    std::vector<const Sprite*> sprites;  // by EntityTipType
    engine::Tween seq;
};

class EntityHPBase : public EntityComponentBase {
public:
    void Bind(engine::Binder& bind) override;
    void Refresh(float prog);
    void SetColor(int index);
    void SetColor(EntityTeamType team) { SetColor(ToInt(team)); }

private:
    Ref<Node> TF;  // scaled across to show the fraction
    Ref<engine::SpriteRenderer> Image;
    std::vector<Color> Colors;  // by EntityTeamType on an HP bar, by AIThinkType on a think bar
};
