// Dresses the field for the place and the time of day: scenery, light and music.
#pragma once

#include "battle/scene/SceneControlBase.h"

namespace engine {
class GlobalLight;
class SpriteRenderer;
}  // namespace engine

// The scenery of one place, on and below its node. The lists go by GameTimeType.
class SceneRendererData : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;
    void ShowPicture(size_t time);

    std::vector<const engine::AudioClip*> Audios;
    std::vector<Color> Colors;

private:
    Ref<engine::SpriteRenderer> Picture;
    std::vector<const Sprite*> Pictures;  // the last serves the hours that have none
};

class SceneRendererControl : public SceneControlBase {
public:
    void Bind(engine::Binder& bind) override;
    void OnCreated() override;
    void Inited() override;

    Ref<SceneRendererData> Now() const;

private:
    bool IsBattleScene() const;

    std::vector<Ref<SceneRendererData>> LevelData;  // in the order of the level list
    Ref<SceneRendererData> SecretData, PvpData;     // the realm and the arena lie on no map
    std::vector<Ref<Node>> TFTimes;                 // by GameTimeType
    Ref<engine::GlobalLight> LightNow;
};
