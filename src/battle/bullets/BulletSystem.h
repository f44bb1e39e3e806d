// Steps the live bullets, and hands out the pooled bullets, effects and thrown items of a battle by name.
#pragma once

#include "battle/StepList.h"
#include "battle/bullets/EntityBulletBase.h"
#include "battle/effects/EffectCrowd.h"
#include "frame/PathData.h"
#include "frame/Singleton.h"

class EntityItem;
class FunctionDisplayOfPoolPush;

class BulletSystem : public Singleton<BulletSystem> {
public:
    void Init() override { ClearVSMove(); }
    void VSMove() override;
    void VSMoveUpdate() override;
    void Recycle() override;

    static void AddVSMove(Ref<EntityBulletBase> bullet) { Instance()->bulletList.Add(bullet); }
    static void RemoveVSMove(Ref<EntityBulletBase> bullet) { Instance()->bulletList.Remove(bullet); }
    static void RemoveVSMoveAt(int index) { Instance()->bulletList.RemoveAt(index); }
    static int BulletCount() { return Instance()->bulletList.Count(); }

    // Each of these answers empty when there is no such template.
    static Ref<Node> GetObj(const std::string& path);
    static Ref<EntityBulletBase> GetBullet(const DataSkill& skill);
    static Ref<EntityBulletBase> GetBullet(const std::string& id);
    static Ref<Node> GetSkill(const std::string& id);
    static Ref<FunctionDisplayOfPoolPush> GetFX(CombatFxType type, const std::string& id);
    static Ref<Node> GetFxBullet(const std::string& id);
    // The effects of hits and ailments playing in this battle.
    static EffectCrowd& Crowd() { return Instance()->crowd; }
    static Ref<EntityItem> GetItem(const std::string& id);

    static void PushObj(Ref<Node> obj, const std::string& path);
    static void PushBullet(Ref<Node> obj, const DataSkill& skill);
    static void PushFX(Ref<Node> obj, CombatFxType type, const std::string& id);
    static void PushItem(Ref<Node> obj, const std::string& id);

private:
    // Forgets the bullets without recycling them: they go with their scene.
    void ClearVSMove() { bulletList.Clear(); }

    StepList<EntityBulletBase, &EntityBulletBase::BulletSystemIndex> bulletList;
    EffectCrowd crowd;
};
