/*
 * Holds stateless helpers shared by the monster screens. Button wiring goes through Mathu, which
 * skips absent buttons, and the name lookups fall back to an enumeration name or an identifier, so
 * a label is found even without a matching record.
 */
#include "monsters/ScreenHelpers.h"

#include "data/DataSystem.h"
#include "data/config/GlobalSystem.h"
#include "engine/tween/Tweens.h"
#include "frame/ads/ADSystem.h"
#include "frame/audio/AudioSystem.h"
#include "frame/helpers/Mathu.h"
#include "ui/UISystem.h"

namespace screens {
namespace {

std::string NameOf(const DataBase* record, const std::string& id) {
    return record && !record->Name.empty() ? record->Name : id;
}

}  // namespace

void WireEach(const std::vector<Ref<engine::Button>>& buttons, engine::Component& owner,
              std::function<void(int)> call) {
    // Copies `i` and `call` into each handler, because the loop variable is gone by the time a
    // button is clicked.
    for (int i = 0; i < std::ssize(buttons); ++i) Mathu::AddButton(buttons[i], {&owner, [call, i] { call(i); }});
}

void Wire(const std::vector<Ref<engine::Button>>& buttons, const std::vector<Action>& actions) {
    // The actions set the count: buttons beyond them stay untouched, and at() throws if there are
    // fewer buttons than actions.
    for (size_t i = 0; i < actions.size(); ++i) Mathu::AddButton(buttons.at(i), actions[i]);
}

void WatchAd(Action reward) {
    if (ADSystem::IsInitialized()) return ADSystem::LoadAD(std::move(reward));
    UISystem::GetTip(GlobalSystem::String()._Text_UI_Egg_AD_No);
}

void PlayClick() {
    AudioSystem::Play(AudioUIType::Button);
}

void Bounce(Node& node, float strength, float seconds) {
    // Must come before the new punch, which would otherwise start from a scale in mid-bounce.
    engine::Tween::KillAll(&node, true);
    engine::tween::PunchScale(node, Vec2(strength), seconds);
}

Color ColorAt(const std::vector<Color>& colors, int index) {
    // With three colours, index 5 gives the last and -1 the first. The empty case comes first
    // because clamp needs an upper bound not below the lower.
    return colors.empty() ? Color::White() : colors[std::clamp<int>(index, 0, std::ssize(colors) - 1)];
}

std::string LevelText(int level) {
    return Format("Lv{0}", level);
}

std::string FractionText(int shown, int most) {
    return Format("{0}/{1}", shown, most);
}

std::string GetClassName(DataEntityClassType type) {
    return GlobalSystem::Data().Dict_EntityClassType.ValueOr(type, EnumName(type));
}

std::string GetEggName(DataEntityEggType type) {
    return GlobalSystem::String().Dict_UI_Egg_Type.ValueOr(type, EnumName(type));
}

std::string GetSkillName(const std::string& id) {
    return NameOf(DataSystem::DictSkill().ValueOr(id, nullptr), id);
}

std::string GetTalentName(const std::string& id) {
    return NameOf(DataSystem::DictTalent().ValueOr(id, nullptr), id);
}

}  // namespace screens
