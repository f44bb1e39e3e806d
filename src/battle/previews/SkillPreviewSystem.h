// Keeps one ground mark for each monster that is preparing a skill. It lives in the battle scene and is not on the
// lifecycle bus; without it every operation here does nothing.
#pragma once

#include "frame/Singleton.h"

class DataSkill;
class EntityBase;
class EntitySkillPreview;
class SkillCastPlan;

class SkillPreviewSystem : public Singleton<SkillPreviewSystem> {
public:
    static constexpr const char* PreviewPath = "FX/SkillPreview/SkillPreview";

    // The plan may be null.
    static void Show(Ref<EntityBase> caster, Ref<EntityBase> target, const DataSkill* skill,
                     std::shared_ptr<const SkillCastPlan> plan);
    static void Freeze(Ref<EntityBase> caster, float time);
    static void Hide(Ref<EntityBase> caster);
    static void HideAll();
    static bool IsAttackPreviewEnabled();
    static void Push(EntitySkillPreview& preview);

    void OnFrame() override;
    void OnDestroyed() override { OnDestory(); }
    void VSMoveUpdate() override;

private:
    struct Entry {
        Ref<EntityBase> caster;
        Ref<EntitySkillPreview> preview;
    };

    static Ref<EntitySkillPreview> GetPreview();
    static Ref<EntitySkillPreview> Find(Ref<EntityBase> caster);

    std::vector<Entry> previews;
};
