/*
 * Turns targets into taps that the diary counts, and clears away whatever opens over the game.
 * AnswerPrompt looks at tips first, then at the evolution form, then at the detail form, and deals
 * with one of them per call. AnswerAllPrompts repeats it with a pause in between until none is
 * open or its patience runs out.
 */
#include "bot/Hands.h"

#include "bot/Judgement.h"
#include "data/DataSystem.h"
#include "data/config/GlobalSystem.h"
#include "data/records/DataSkill.h"
#include "monsters/detail/UIFormEntityInfo.h"
#include "monsters/detail/UIFormEntityInfoSkillItem.h"
#include "monsters/evolve/UIFormEntityEvolve.h"
#include "ui/tips/UITipAward.h"
#include "ui/tips/UITipDialogue.h"
#include "ui/tips/UITipHint.h"
#include "ui/tips/UITipPlot.h"
#include "ui/tips/UITipSelect.h"

namespace bot {

namespace {

constexpr float ReactionSeconds = 0.5f;
constexpr float PromptPatience = 300;

// The skill that the detail form asks about, if it does.
const DataSkill* OfferedSkill() {
    constexpr std::string_view Before = "是否学习 【", After = "】？";
    for (const std::string& text : playtest::Sight().Texts()) {
        if (!text.starts_with(Before) || !text.ends_with(After)) continue;
        // Both pieces are cut off by their length in bytes, which leaves the bare name between the
        // brackets.
        return DataSystem::GetSkill(text.substr(Before.size(), text.size() - Before.size() - After.size()));
    }
    return nullptr;
}

// The partner whose skills the detail form lists.
SaveEntityPtr Pupil() {
    std::vector<std::string> listed;
    for (const auto& row : engine::World::FindAll<UIFormEntityInfoSkillItem>()) {
        if (row->Data()) listed.push_back(row->Data()->ID);
    }
    const SaveEntityList party = Party();
    // Whole lists are compared, so a partner matches only with the same skills in the same order.
    // That is why rows without data are left out above.
    const auto pupil = std::ranges::find(party, listed, &SaveEntity::Skills);
    if (pupil == party.end()) throw playtest::Failure("the skills on show are no partner's");
    return *pupil;
}

}  // namespace

void Hands::Tap(const std::string& target) {
    driver.Tap(target);
    diary.AddTap();
}

bool Hands::TryTap(const std::string& target) {
    if (!driver.TryTap(target)) return false;
    diary.AddTap();
    return true;
}

void Hands::Pause() {
    driver.Wait(ReactionSeconds);
}

bool Hands::AnswerPrompt() {
    if (AnswerTip()) return true;
    if (IsOpen<UIFormEntityEvolve>()) {
        // The answer is true even if this tap misses, since the form is still open and the caller
        // has to come back to it.
        TryTap("\"太好了\"");
        return true;
    }
    if (!IsOpen<UIFormEntityInfo>()) return false;
    AnswerDetail();
    return true;
}

void Hands::AnswerAllPrompts() {
    for (const Patience patience("answering prompts", PromptPatience); AnswerPrompt(); Pause()) patience.Check();
}

// Every question gets its first answer, which is to evolve, to go on with the story, and to fight.
bool Hands::AnswerTip() {
    std::vector<std::string> buttons;
    if (IsOpen<UITipHint>()) buttons.emplace_back("UITipHint.ButtonClose");
    if (IsOpen<UITipSelect>()) buttons.emplace_back("@Options.Pref");
    // Replaces the list instead of adding to it, so a hint or a choice is not tried while a
    // dialogue is open.
    if (IsOpen<UITipDialogue>()) buttons = {"UITipDialogue.ButtonClose", "UITipDialogueCombat.ButtonClose"};
    // The result page has a list of rewards too, but without a button.
    if (IsOpen<UITipAward>() && driver.IsVisible("UITipAward.ButtonClose"))
        buttons.emplace_back("UITipAward.ButtonClose");
    // Stops at the first button that takes the tap, so one call gives one answer.
    if (std::ranges::any_of(buttons, [this](const std::string& button) { return TryTap(button); })) return true;
    // An open tip whose button takes no tap yet still counts as a prompt, which keeps
    // AnswerAllPrompts waiting for it.
    if (!IsOpen<UITipPlot>()) return !buttons.empty();
    if (TryTap("UITipPlotItem[0].Button")) diary.AddPage();
    return true;
}

void Hands::AnswerDetail() {
    const DataSkill* offered = OfferedSkill();
    if (!offered) {
        TryTap("UIFormEntityInfo.ButtonClose");
        return;
    }
    const SaveEntityPtr pupil = Pupil();
    const auto worth = [&](const std::string& id) { return SkillWorth(*pupil, *DataSystem::GetSkill(id)); };
    // With a free place the skill is simply learnt. With none, the weakest must make way, and a
    // tie keeps the old one: 40 against 40 gives up the offer.
    if (std::ssize(pupil->Skills) >= GlobalSystem::Data().Skill_Number) {
        const auto weakest = std::ranges::min_element(pupil->Skills, {}, worth);
        if (worth(*weakest) >= worth(offered->ID)) return Tap("\"放弃\"");
        Tap(fmt::format("UIFormEntityInfo.SkillItems[{}].Button", weakest - pupil->Skills.begin()));
    }
    Tap("UIFormEntityInfo.ButtonSkillStudys[0]");
}

Patience::Patience(std::string job, float seconds) : job(std::move(job)), deadline(engine::Time::Now() + seconds) {}

// Nothing else watches the deadline, so a loop has to call this on every round.
void Patience::Check() const {
    if (engine::Time::Now() > deadline) throw playtest::Failure("stuck while " + job);
}

}  // namespace bot
