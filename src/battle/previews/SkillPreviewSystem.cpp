/*
 * Keeps at most one preview for each caster and moves the previews between the pool and the field.
 * Show finds or fetches one and starts it, OnFrame steps them while the game runs, and Freeze and
 * Hide act on a caster's preview if there is one. A preview that ends calls back into Push, which
 * removes its entry, so loops over the list must allow for it shrinking.
 */
#include "battle/previews/SkillPreviewSystem.h"

#include "battle/fighter/EntityBase.h"
#include "battle/previews/EntitySkillPreview.h"
#include "data/GlobalCache.h"
#include "frame/GameSystem.h"
#include "frame/resources/PoolSystem.h"

bool SkillPreviewSystem::IsAttackPreviewEnabled() {
    return GlobalCache::Data().Set_AttackPreview > 0;
}

void SkillPreviewSystem::Show(Ref<EntityBase> caster, Ref<EntityBase> target, const DataSkill* skill,
                              std::shared_ptr<const SkillCastPlan> plan) {
    if (!IsInitialized() || !caster || !skill || !GameSystem::IscGameStart || !IsAttackPreviewEnabled()) return;
    // A caster that already has a preview gets the same one restarted with the new skill, so its
    // entry is not doubled.
    Ref<EntitySkillPreview> preview = Find(caster);
    if (!preview) {
        preview = GetPreview();
        Instance()->previews.push_back({caster, preview});
    }
    preview->Init(caster, target, *skill, std::move(plan));
}

void SkillPreviewSystem::Freeze(Ref<EntityBase> caster, float time) {
    if (const auto preview = Find(caster)) preview->Freeze(time);
}

void SkillPreviewSystem::Hide(Ref<EntityBase> caster) {
    if (const auto preview = Find(caster)) preview->Recycle();
}

void SkillPreviewSystem::HideAll() {
    if (!IsInitialized()) return;
    // The list is emptied before the loop, because each Recycle leads to Push, which would
    // otherwise erase from the list being walked.
    for (const Entry& entry : std::exchange(Instance()->previews, {})) entry.preview->Recycle();
}

Ref<EntitySkillPreview> SkillPreviewSystem::Find(Ref<EntityBase> caster) {
    if (!IsInitialized()) return nullptr;
    const std::vector<Entry>& previews = Instance()->previews;
    const auto entry = std::ranges::find(previews, caster, &Entry::caster);
    return entry == previews.end() ? nullptr : entry->preview;
}

Ref<EntitySkillPreview> SkillPreviewSystem::GetPreview() {
    const Ref<Node> pooled = PoolSystem::GetObj(PreviewPath);
    // A pooled node normally has the component already; a newly created one gets it here.
    return (pooled ? pooled : Node::Create("SkillPreview"))->GetOrAdd<EntitySkillPreview>();
}

// The entry goes at once, since the very next caster may be handed this preview.
void SkillPreviewSystem::Push(EntitySkillPreview& preview) {
    if (IsInitialized()) {
        std::erase_if(Instance()->previews, [&](const Entry& entry) { return entry.preview == &preview; });
    }
    // Runs even when the system is not initialized, so the node still returns to the pool.
    PoolSystem::PushObj(PreviewPath, preview.GetNode());
}

void SkillPreviewSystem::OnFrame() {
    // While the game is stopped nothing is stepped, so frozen previews wait too.
    if (GameSystem::IscGameStart) VSMoveUpdate();
}

// From the last, because a preview may end and take its own entry out.
void SkillPreviewSystem::VSMoveUpdate() {
    // With three previews the order is 2, 1, 0. If 2 ends and is erased, 1 and 0 keep their
    // places. The test comes before the decrement takes effect, so an empty list ends the loop at
    // once.
    for (size_t index = previews.size(); index-- > 0;) previews[index].preview->VSMoveUpdate();
}
