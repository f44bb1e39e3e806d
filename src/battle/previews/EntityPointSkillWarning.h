// Marks the spot on which a delayed skill is about to land. It grows and then trembles for the skill's delay, in
// game time, and then lets the skill strike.
#pragma once

#include "frame/Prelude.h"

class DataSkill;
class EntityHPBase;

namespace engine {
class SpriteRenderer;
}

class EntityPointSkillWarning : public engine::Component {
public:
    static constexpr const char* DefaultWarningID = "默认";
    static constexpr const char* ResourceRoot = "SkillWarning";

    // The warning of that name, else the default one; `path` receives the pool path that was used.
    static Ref<EntityPointSkillWarning> Get(const std::string& id, std::string& path);
    static std::string GetPath(const std::string& id);
    static std::string GetValidID(const std::string& id);
    static bool IsDefaultID(const std::string& id) { return GetValidID(id) == DefaultWarningID; }

    void Init(Vec2 point, const DataSkill& skill, std::string path, Action call);

    void Bind(engine::Binder& bind) override;
    void OnFrame() override;

private:
    static Ref<EntityPointSkillWarning> GetFromPath(const std::string& path);
    void Show(float progress);
    float GetShake(float progress) const;
    void Complete();
    void Push();

    Ref<Node> ScaleRoot;
    Ref<engine::SpriteRenderer> Render;
    Ref<EntityHPBase> EntityHP;
    float StartScale = 0.15f;
    float ShakeStartRate = 0.82f;
    float ShakeScale = 0.08f;
    float ShakeFrequency = 38;
    Action onComplete;
    std::string poolPath;
    Vec2 targetScale{1};
    float timer = 0;
    float duration = 0;
    bool isControl = false;
};
