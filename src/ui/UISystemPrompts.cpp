/*
 * Raises the tips, choice dialogs, monster pickers and combat texts that other code asks for
 * through static calls on UISystem. Most tips pass through one template, which fetches a tip of
 * the wanted class, fills it and then attaches the callback. The choices, pickers and refusals
 * play a sound first, and the pickers leave the form itself to MonsterScreens. All but the combat
 * text hand the tip back to the caller.
 */
#include "battle/fighter/EntityBase.h"
#include "data/DataSystem.h"
#include "frame/audio/AudioSystem.h"
#include "ui/UISystem.h"
#include "ui/floating/UIFloatingText.h"
#include "ui/tips/UITipAward.h"
#include "ui/tips/UITipDev.h"
#include "ui/tips/UITipDialogueCombat.h"
#include "ui/tips/UITipHint.h"
#include "ui/tips/UITipMin.h"
#include "ui/tips/UITipPlot.h"
#include "ui/tips/UITipSelect.h"

namespace {

// T picks the tip class, and the remaining arguments go to its Init in the order given, so they
// must match that class's signature.
template <class T, class... Arguments>
Ref<T> Prompt(Action call, const Arguments&... arguments) {
    const Ref<T> tip = UISystem::GetUITip<T>();
    tip->Init(arguments...);
    // An empty callback is not passed on at all, so the tip keeps whatever it has after Init.
    if (call) tip->InitCall(std::move(call));
    return tip;
}

}  // namespace

Ref<UITipHint> UISystem::GetTip(const std::string& info, Action call) {
    return Prompt<UITipHint>(call, info, UIFloatTFType::Center);
}

// Builds a UITipInfo but returns it as a UITipHint, so callers see just the common type.
Ref<UITipHint> UISystem::GetTipInfo(const std::string& info, Action call) {
    return Prompt<UITipInfo>(call, info, UIFloatTFType::Center);
}

Ref<UITipMin> UISystem::GetTipMin(const std::string& info, Action call) {
    return Prompt<UITipMin>(call, info, UIFloatTFType::Center);
}

Ref<UITipDev> UISystem::GetDev(const std::string& info, Action call) {
    return Prompt<UITipDev>(call, info, UIFloatTFType::Center);
}

Ref<UITipAward> UISystem::GetTipAward(const SaveItemList& good, Action call) {
    return Prompt<UITipAward>(call, good);
}

// Differs from GetTipAward in filling the tip through Show instead of Init, which is why it does
// not use Prompt.
Ref<UITipAward> UISystem::ShowTipAward(const SaveItemList& good, Action call) {
    const auto tip = GetUITip<UITipAward>();
    tip->Show(good);
    if (call) tip->InitCall(call);
    return tip;
}

Ref<UITipAwardOdds> UISystem::GetTipAwardOdds(const SaveItemList& good, Action call) {
    return Prompt<UITipAwardOdds>(call, good, true);
}

Ref<UITipDialogue> UISystem::GetTipDialogue(const std::string& info, const Sprite* icon, const std::string& head,
                                            Action call) {
    return Prompt<UITipDialogue>(call, info, icon, head);
}

Ref<UITipDialogueCombat> UISystem::GetTipDialogueCombat(const std::string& info, const Sprite* icon,
                                                        const std::string& head, Action call) {
    return Prompt<UITipDialogueCombat>(call, info, icon, head);
}

// The id must name an existing plot, since the result is dereferenced at once. Here the callback
// goes in before the story, the reverse of Prompt, and it is passed on even when empty.
Ref<UITipPlot> UISystem::GetTipPlot(const std::string& id, Action call) {
    const DataPlot& story = *DataSystem::GetPlot(id);
    const auto tip = GetUITip<UITipPlot>();
    tip->InitCall(call);
    tip->Init(story);
    return tip;
}

Ref<UITipSelect> UISystem::GetTipSelect(const std::string& info, const std::vector<UISelectData>& options, bool isClose,
                                        bool isPause, const std::string& head) {
    AudioSystem::Play(AudioUIType::Button);
    // The tip gets no callback of its own, because each option carries one.
    return Prompt<UITipSelect>({}, info, options, head, isClose, isPause);
}

// Wraps the single button in a list of one option and delegates, so the button sound is played
// once, by the other overload.
Ref<UITipSelect> UISystem::GetTipSelect(const std::string& info, Action call, bool isClose, bool isPause,
                                        const std::string& buttonText, const std::string& head) {
    return GetTipSelect(info, std::vector{UISelectData{buttonText, call}}, isClose, isPause, head);
}

Ref<UITip> UISystem::GetTipEntitySelect(EntityCallback call, const SaveEntityList& filters, EntityFilterTip filterTip) {
    AudioSystem::Play(AudioUIType::Button);
    return MonsterScreens::Get().OpenEntitySelect(call, filters, filterTip);
}

Ref<UITip> UISystem::GetTipEntitySelectBox(EntitySlotCallback call, const SaveEntityList& filters,
                                           EntityFilterTip filterTip) {
    AudioSystem::Play(AudioUIType::Button);
    return MonsterScreens::Get().OpenEntitySelectBox(call, filters, filterTip);
}

// The hint has no callback, so a refusal leads nowhere further.
Ref<UITipHint> UISystem::Refuse(const std::string& info) {
    AudioSystem::Play(AudioUIType::Defeated);
    return GetTip(info);
}

// A missing monster is a normal case: a level-up timeline may reach its tip after the monster has
// left. The position is read once, at the start of the rise.
void UISystem::GetCombatTip(Ref<EntityBase> entity, const std::string& info, float timer) {
    if (!entity) return;
    const auto text = GetUI<UIFloatingText>(UICSLayer::LayerPlayerBefore);
    text->Init(entity->Position(), info);
    text->Rise(timer);
}
