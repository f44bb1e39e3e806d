// A thrown gourd. It either opens and lets a monster out, or swallows a wild one, shakes up to three times and keeps
// it or lets it go. Its animation drives it, with the messages EntityPush, EntityGet, AnimOver and AnimCatch.
#pragma once

#include "battle/fighter/Fighter.h"
#include "battle/items/EntityItem.h"

namespace engine {
class Animator;
}

enum class EntityItemHuluType { Idle, Push, Get };

class EntityItemHulu : public EntityItem {
public:
    void Bind(engine::Binder& bind) override;
    bool OnMessage(std::string_view message) override;
    void OnFrame() override;

    void Init(const std::string& id, Vec2 landing, EntityItemHuluType type);
    // What happens when a send-out gourd opens.
    void InitEvent(Action action) { call = std::move(action); }
    // Freezes the monster that a catching gourd goes for.
    void InitHulu(EntityBase& prey);
    void Recycle() override;

    // The chance that one shake holds.
    float CatchValue() const;
    static float Catch_Value_Base();

private:
    // The animator's states.
    enum class Pose { Idle, Push, Get, Shake };

    void InitData() override;
    void AnimEnd() override;
    void AnimPlay(Pose value);

    void EntityPush() { call(); }
    void EntityGet();
    void AnimOver();
    void AnimCatch();

    void CatchOK();
    void BeginShake();
    void Keep();
    void CatchNo();
    void PushText();
    void PlayFxDie();

    Ref<Node> Body;  // where the end effect plays
    std::string IDFxCatchEnd = "FX_葫芦_结束";
    Ref<engine::Animator> Anim;

    EntityItemHuluType Type = EntityItemHuluType::Idle;
    Action call;
    Fighter enemy;
    SaveEntityPtr enemySave;
    int CatchIndex = -1;  // shakes begun
    Vec2 CatchPoint{0};
    float RandomValue = 0;  // the roll of the present shake
    Ref<Node> TextUI;
};
