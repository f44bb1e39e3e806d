/*
 * Chooses one scenery for the kind of level and shows it in two steps. OnCreated leaves only the
 * chosen scenery active; Inited, which runs once the save is loaded, picks picture, light and
 * music by the time of day. Both do nothing outside a battle scene.
 */
#include "battle/scene/SceneRendererControl.h"

#include "data/GlobalCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "frame/SceneSystem.h"
#include "frame/audio/AudioControl.h"
#include "frame/helpers/Mathu.h"

void SceneRendererData::Bind(engine::Binder& bind) {
    bind("Audios", Audios);
    bind("Colors", Colors);
    bind("Picture", Picture);
    bind("Pictures", Pictures);
}

// Times beyond the list share the last picture: with 2 pictures, time 3 shows index 1. The list
// must not be empty, or at throws.
void SceneRendererData::ShowPicture(size_t time) {
    Picture->SetSprite(Pictures.at(std::min(time, Pictures.size() - 1)));
}

void SceneRendererControl::Bind(engine::Binder& bind) {
    bind.Optional("LevelData", LevelData);
    bind.Optional("SecretData", SecretData);
    bind.Optional("PvpData", PvpData);
    bind.Optional("TFTimes", TFTimes);
    bind.Optional("LightNow", LightNow);
}

// Now falls back on the first entry of LevelData, so an empty list must be ruled out here before
// it is called.
bool SceneRendererControl::IsBattleScene() const {
    return SceneSystem::Type == SceneType::Combat && !LevelData.empty();
}

Ref<SceneRendererData> SceneRendererControl::Now() const {
    if (SecretData && GlobalCache::LevelType() == LevelType::Secret) return SecretData;
    if (PvpData && GlobalCache::LevelType() == LevelType::Pvp) return PvpData;
    const int index = GlobalCache::LevelIndex();
    // An index outside the list, negative ones included, falls back to the first place.
    return LevelData.at(index >= 0 && index < std::ssize(LevelData) ? index : 0);
}

void SceneRendererControl::OnCreated() {
    if (!IsBattleScene()) return;
    // Everything is switched off before the chosen one is switched on, so the result does not
    // depend on what was left active in the scene.
    Mathu::SetActive(LevelData, false);
    Mathu::SetActive(SecretData, false);
    Mathu::SetActive(PvpData, false);
    Mathu::SetActive(Now(), true);
}

void SceneRendererControl::Inited() {
    if (!IsBattleScene()) return;
    const int time = ToInt(GlobalCache::LevelTimeType());
    Mathu::SetActive(TFTimes, false);
    // Nodes, colours and audios have no fallback as the pictures do: each list needs an entry for
    // every time of day, or at throws.
    TFTimes.at(time)->SetActive(true);
    Now()->ShowPicture(time);
    LightNow->SetTint(Now()->Colors.at(time));
    engine::World::Find<AudioControl>()->Play(Now()->Audios.at(time));
}
