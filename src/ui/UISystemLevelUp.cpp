// The chains of prompts that follow a gain of levels. Each step hands over to the next through the close callback of
// the form that it opens, so a chain keeps no state but what those callbacks carry.
#include "battle/fighter/EntityBase.h"
#include "data/DataSystem.h"
#include "data/config/GlobalSystem.h"
#include "frame/audio/AudioSystem.h"
#include "ui/UIControlSystem.h"
#include "ui/UISystem.h"
#include "ui/battle/UIStateControl.h"
#include "ui/forms/UIFormFloatCall.h"

using engine::Tween;

namespace {

using Skills = std::vector<std::string>;

// Added after each stat's tip on the timeline, so four stats take 4 * 0.2 = 0.8 before the next
// step begins.
constexpr float StatGainPause = 0.2f;
constexpr float NewSkillPause = 0.5f;

// A step of a chain. It ends with the scene.
Action Step(std::function<void()> step) {
    // CS() is the owner of the callback, which ties the step to the scene rather than to the form
    // or timeline that calls it.
    return {UISystem::CS(), std::move(step)};
}

// Runs `next` once the form has closed. A form that fails to open must not strand the player, so then it runs at once.
void AfterForm(const std::function<Ref<UIFormFloatCall>()>& open, const Action& next) {
    // An exception in `open` leaves `form` null, so a throw and a null result take the same way
    // out and `next` still runs.
    Ref<UIFormFloatCall> form;
    engine::Guarded([&] { form = open(); });
    if (!form) return next();
    form->InitReCall(next);
}

// Capturing by reference is enough here, because AfterForm calls `open` before it returns and
// keeps only `next`.
void OfferSkill(const SaveEntityPtr& save, const std::string& skill, const Action& next) {
    AfterForm([&] { return UISystem::EntitySkill(save, skill); }, next);
}

void ShowEntityEvolve(const SaveEntityPtr& save, const Action& onComplete) {
    AfterForm([&] { return MonsterScreens::Get().OpenEvolve(save); }, onComplete);
}

// Drops empty ids and repeats and keeps the order of first appearance: {"a", "", "b", "a"} becomes
// {"a", "b"}.
Skills CleanEntityLevelSkills(const Skills& skills) {
    Skills clean;
    for (const std::string& skill : skills) {
        if (!skill.empty() && std::ranges::find(clean, skill) == clean.end()) clean.push_back(skill);
    }
    return clean;
}

// Keeps the lower bound between 0 and newLevel, if that is not negative. An oldLevel of -1 asks
// from 0, and an oldLevel of 7 with a newLevel of 5 asks from 5 to 5, not a reversed range.
Skills SkillsReached(SaveEntity& save, int oldLevel, int newLevel) {
    const int from = oldLevel < 0 ? 0 : std::min(oldLevel, newLevel);
    return CleanEntityLevelSkills(DataSystem::GetSkills(save.Data().ID, from, newLevel));
}

// In battle. The game clock stands still until FinishEntityLevel, in which every path ends.

void FinishEntityLevel(const Fighter& entity, bool refreshMain) {
    // StartGame comes last and the menu refresh before it is guarded, so an exception there cannot
    // leave the clock stopped. The flag must be cleared too, or RefreshGameState would go on
    // putting off the end of the battle.
    UISystem::SC()->EndEntityLevelFlow();
    if (refreshMain && entity.Body()) engine::Guarded([] { UISystem::SC()->OrderReturnMain(); });
    GameSystem::StartGame();
}

// The body is tested here and again in FinishEntityLevel, since the monster may leave the field
// while the form is open.
void ShowEntityEvolve(const Fighter& entity) {
    if (!entity.Body()) return FinishEntityLevel(entity, false);
    ShowEntityEvolve(entity.Save(), Step([=] { FinishEntityLevel(entity, true); }));
}

void RunEntityLevelAfterSkill(const Fighter& entity) {
    if (entity.Body() && entity.Save()->GetEvolveState()) return ShowEntityEvolve(entity);
    FinishEntityLevel(entity, true);
}

// Offers one skill and passes index + 1 to the close callback. With two skills the calls run with
// 0, 1 and 2, and the last goes on to the evolution check. The lambda copies the fighter and the
// list, so the chain outlives its caller. If the body goes, the remaining offers are skipped.
void RunEntitySkill(const Fighter& entity, const Skills& skills, size_t index) {
    if (!entity.Body() || index >= skills.size()) return RunEntityLevelAfterSkill(entity);
    OfferSkill(entity.Save(), skills[index], Step([=] { RunEntitySkill(entity, skills, index + 1); }));
}

// The text is fixed now, but Body() is read when the callback fires, and GetCombatTip ignores a
// null one. `timer` is the gap before the next step, apart from the 1 that the text gets for its
// rise.
void EntityLevelAddTip(const Tween& timeline, const Fighter& entity, const std::string& info, float timer) {
    const auto show = [=] { UISystem::GetCombatTip(entity.Body(), info, 1); };
    // Guarded, since an exception would kill the timeline and leave the battle stopped.
    timeline.AppendCallback(Step([=] { engine::Guarded(show); })).AppendInterval(timer);
}

void EntityFinish(const Fighter& entity, const Tween& timeline) {
    timeline.AppendCallback(Step([=] { FinishEntityLevel(entity, false); }));
}

void EntityEvolve(const Fighter& entity, const Tween& timeline) {
    timeline.AppendCallback(Step([=] { ShowEntityEvolve(entity); }));
}

// On the result page.

void RunEntityLevelAfterSkillGameOver(const SaveEntityPtr& save, const Action& onComplete) {
    if (!save->GetEvolveState()) return onComplete();
    ShowEntityEvolve(save, onComplete);
}

// Walks the list like RunEntitySkill, but asks before each skill and passes over ids that IsSkill
// rejects. onComplete is carried along unchanged and runs when the list is used up, so also at
// once for an empty list.
void RunEntitySkillGameOver(const SaveEntityPtr& save, const Skills& skills, size_t index, const Action& onComplete) {
    while (index < skills.size() && !DataSystem::IsSkill(skills[index])) ++index;
    if (index >= skills.size()) return onComplete();

    const std::string& skill = skills[index];
    const Action next = Step([=] { RunEntitySkillGameOver(save, skills, index + 1, onComplete); });
    // Both answers lead to `next`: declining calls it directly, accepting calls it when the skill
    // form closes. The lambda copies `skill`, so it does not depend on the list that the reference
    // points into.
    const std::vector<UISelectData> answers{{"学习", Step([=] { OfferSkill(save, skill, next); })}, {"不学习", next}};
    UISystem::GetTipSelect(save->Name() + " 是否学习 " + DataSystem::GetSkill(skill)->Name, answers, false, false);
}

}  // namespace

// Queues the stat tips and then exactly one closing step: skills, evolution or finish. The closing
// step matters most, because it leads to FinishEntityLevel, which restarts the clock.
Tween UISystem::EntityLevel(const Fighter& entity, int oldLevel, int newLevel, int upLevel) {
    const Tween timeline = Tween::Sequence(CS());
    if (!entity.Body()) {
        EntityFinish(entity, timeline);
        return timeline;
    }

    // The hit that stopped the game may have felled further foes since, and brought further levels.
    SaveEntity& save = *entity.Save();
    // If the levels were counted up to 5 and the save now stands at 7, this is 2: the stat gains
    // cover two levels more and the skills are looked up to level 7. A save below newLevel gives
    // 0.
    const int gainedSince = std::max(save.Level - newLevel, 0);
    for (const auto& [stat, name] : GlobalSystem::Data().Dict_Entity_Type) {
        const int gain = save.GetValueLevel(stat, upLevel + gainedSince);
        EntityLevelAddTip(timeline, entity, fmt::format("{}+{}", name, gain), StatGainPause);
    }

    // Evolution is not queued beside the skills, since RunEntityLevelAfterSkill checks for it
    // after the last skill form.
    if (const Skills skills = SkillsReached(save, oldLevel, newLevel + gainedSince); !skills.empty()) {
        EntitySkill(entity, timeline, skills);
    } else if (save.GetEvolveState()) {
        EntityEvolve(entity, timeline);
    } else {
        EntityFinish(entity, timeline);
    }
    return timeline;
}

// The tip names just the first skill, while the forms go through them all. If cleaning leaves
// nothing, the finish step is still queued, so the battle resumes.
void UISystem::EntitySkill(const Fighter& entity, const Tween& timeline, const Skills& skills) {
    const Skills offered = CleanEntityLevelSkills(skills);
    if (offered.empty()) return EntityFinish(entity, timeline);
    EntityLevelAddTip(timeline, entity, "新技能！" + offered.front(), NewSkillPause);
    timeline.AppendCallback(Step([=] { RunEntitySkill(entity, offered, 0); }));
}

void UISystem::EntitySkill(const Fighter& entity, const Tween& timeline) {
    if (!entity.Body()) return EntityFinish(entity, timeline);
    EntitySkill(entity, timeline, {DataSystem::GetSkill(entity.Save()->Data().ID, entity.Save()->Level)});
}

// Builds the chain from its end: afterSkills is made first and handed to the skill prompts as
// their completion. A null save skips straight to onComplete.
void UISystem::EntityLevelGameOver(const SaveEntityPtr& save, int oldLevel, int newLevel, Action onComplete) {
    if (!save) return onComplete();
    const Action afterSkills = Step([=] { RunEntityLevelAfterSkillGameOver(save, onComplete); });
    RunEntitySkillGameOver(save, SkillsReached(*save, oldLevel, newLevel), 0, afterSkills);
}

// Needs a valid save. onComplete is called directly or passed on as the close callback of the one
// form that is opened.
void UISystem::EntityLevel(const SaveEntityPtr& save, Action onComplete) {
    AudioSystem::Play(AudioUIType::Victory);
    if (DataSystem::GetSkill(*save)) {
        OfferSkill(save, DataSystem::GetSkill(save->Data().ID, save->Level), onComplete);
    } else if (save->GetEvolveState()) {
        ShowEntityEvolve(save, onComplete);
    } else {
        onComplete();
    }
}

Ref<UIFormFloatCall> UISystem::EntitySkill(const SaveEntityPtr& save, const std::string& skill) {
    return MonsterScreens::Get().OpenSkill(save, skill);
}

// Returns null without opening a form when there is no skill to show, so the result must be tested
// before use.
Ref<UIFormFloatCall> UISystem::EntitySkill(const SaveEntityPtr& save) {
    const std::string skill = DataSystem::GetSkillLast(save->ID, save->Level);
    return skill.empty() ? nullptr : EntitySkill(save, skill);
}
