/*
 * Shows a growing marker for a delayed skill and fires the skill's action when its time is up. Get
 * fetches a pooled warning and reports the path used; that path must be passed to Init, which
 * keeps it for the return to the pool. OnFrame then advances the timer and redraws through Show
 * until Complete runs the action and Push gives the node back.
 */
#include "battle/previews/EntityPointSkillWarning.h"

#include "battle/bullets/BulletSystem.h"
#include "battle/fighter/EntityComponents.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "frame/GameSystem.h"

namespace {

constexpr float ShortestDelay = 0.01f;
constexpr float SmallestStartScale = 0.01f;

const Sprite* GetFallbackSprite() {
    return engine::Resources::FindSprite("Sprite/FX/Wave");
}

}  // namespace

void EntityPointSkillWarning::Bind(engine::Binder& bind) {
    bind.Optional("ScaleRoot", ScaleRoot);
    bind.Optional("Render", Render);
    bind.Optional("EntityHP", EntityHP);
    bind("StartScale", StartScale);
    bind("ShakeStartRate", ShakeStartRate);
    bind("ShakeScale", ShakeScale);
    bind("ShakeFrequency", ShakeFrequency);
}

std::string EntityPointSkillWarning::GetValidID(const std::string& id) {
    // An id without a config value stands for the default warning, so IsDefaultID is true for it
    // as well.
    return DataSkill::HasConfigValue(id) ? std::string(engine::Trim(id)) : DefaultWarningID;
}

std::string EntityPointSkillWarning::GetPath(const std::string& id) {
    return fmt::format("{}/{}", ResourceRoot, GetValidID(id));
}

Ref<EntityPointSkillWarning> EntityPointSkillWarning::Get(const std::string& id, std::string& path) {
    path = GetPath(id);
    const Ref<EntityPointSkillWarning> own = GetFromPath(path);
    // If the default itself was asked for and not found, looking it up again under the same path
    // would be pointless, so null goes back to the caller.
    if (own || IsDefaultID(id)) return own;
    engine::Log::Warning("Point skill warning not found, using the default one: " + path);
    path = GetPath(DefaultWarningID);
    return GetFromPath(path);
}

Ref<EntityPointSkillWarning> EntityPointSkillWarning::GetFromPath(const std::string& path) {
    const Ref<Node> obj = BulletSystem::GetObj(path);
    if (!obj) return nullptr;
    if (const auto warning = obj->Get<EntityPointSkillWarning>()) return warning;
    engine::Log::Error("Point skill warning missing EntityPointSkillWarning component: " + path);
    // The object was already taken from the pool, so it is put back before the method gives up.
    BulletSystem::PushObj(obj, path);
    return nullptr;
}

void EntityPointSkillWarning::Init(Vec2 point, const DataSkill& skill, std::string path, Action call) {
    Node& node = GetNode();
    // The bindings are optional, so gaps are filled from the node itself. On reuse the fields are
    // already set and these lines change nothing.
    if (!ScaleRoot) ScaleRoot = node;
    if (!Render) Render = node.GetInChildren<engine::SpriteRenderer>();
    if (!Render) Render = node.Add<engine::SpriteRenderer>();
    if (!Render->GetSprite()) Render->SetSprite(GetFallbackSprite());
    if (!EntityHP) EntityHP = node.GetInChildren<EntityHPBase>(engine::Hidden::Include);

    poolPath = std::move(path);
    onComplete = std::move(call);
    node.SetPosition(point);
    node.SetLocalScale(1);
    // The floor keeps OnFrame from dividing by zero for a skill without delay.
    duration = std::max(skill.Time(), ShortestDelay);
    // Twice the Aoe makes a diameter: 1.5 gives a scale of 3, while 0.3 would give 0.6 and is
    // raised to 1.
    targetScale = Vec2(std::max(2 * skill.Aoe(), 1.0f));
    timer = 0;
    isControl = true;
    // Set before the node is activated, so it does not appear at the size left over from its last
    // use.
    Show(0);
    node.SetActive(true);
}

// It also waits while a prompt has stopped the game, or the skill would strike behind the prompt.
void EntityPointSkillWarning::OnFrame() {
    if (!isControl || GameSystem::GameSpeed() <= 0 || !GameSystem::IscGameStart) return;
    // At game speed 2, half a second of frames counts as one second, so the marker keeps pace with
    // the battle.
    timer += GameSystem::GameSpeed() * engine::Time::Delta();
    const float progress = engine::Clamp01(timer / duration);
    Show(progress);
    if (progress >= 1) Complete();
}

void EntityPointSkillWarning::Show(float progress) {
    const float start = std::max(StartScale, SmallestStartScale);
    // With StartScale 0.15, half the time gives an eased 0.875 and a growth of 0.15 + 0.875 *
    // 0.85, about 0.89. At progress 1 it is exactly 1.
    const float growth = start + engine::Eased(engine::Ease::OutCubic, progress) * (1 - start);
    ScaleRoot->SetLocalScale(targetScale * growth * GetShake(progress));
    if (EntityHP) EntityHP->Refresh(1 - progress);
}

float EntityPointSkillWarning::GetShake(float progress) const {
    if (progress < ShakeStartRate) return 1;
    // Runs from 0 when the trembling starts to 1 at the end. With a start rate of 0.82, progress
    // 0.91 gives 0.5, so the swing is down to half of ShakeScale. A rate of 1 or more would divide
    // by zero or less, hence the check.
    const float calmed = ShakeStartRate < 1 ? engine::Clamp01((progress - ShakeStartRate) / (1 - ShakeStartRate)) : 0;
    // The sine follows the timer, not the progress, so long and short delays tremble equally fast.
    return 1 + (1 - calmed) * ShakeScale * std::sin(timer * ShakeFrequency);
}

void EntityPointSkillWarning::Complete() {
    // Cleared first, and the action is moved out before it is called, so one Init leads to one
    // strike.
    isControl = false;
    std::exchange(onComplete, nullptr)();
    Push();
}

void EntityPointSkillWarning::Push() {
    // Without a pool path there is nowhere to return the node to, so it is only hidden.
    if (poolPath.empty()) return GetNode().SetActive(false);
    BulletSystem::PushObj(GetNode(), poolPath);
}
