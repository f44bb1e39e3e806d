// The small things that every monster screen does: wiring rows of buttons, bouncing what was tapped and naming
// what a monster is.
#pragma once

#include <functional>

#include "data/records/Columns.h"
#include "frame/Prelude.h"
#include "ui/Fwd.h"

namespace screens {

// How long a background takes to turn to another element's colour.
inline constexpr float TintSeconds = 0.3f;

// Button i calls `call(i)`, and nothing else.
void WireEach(const std::vector<Ref<engine::Button>>& buttons, engine::Component& owner, std::function<void(int)> call);
// Button i runs action i.
void Wire(const std::vector<Ref<engine::Button>>& buttons, const std::vector<Action>& actions);

// Shows a rewarded video, or says that there are none.
void WatchAd(Action reward);
void PlayClick();
// Finishes a bounce that is still running first, so that quick taps leave the scale as it was.
void Bounce(Node& node, float strength, float seconds);
// The nearer end of the list for an index outside it, and white for an empty list.
Color ColorAt(const std::vector<Color>& colors, int index);

std::string LevelText(int level);
// "shown/most".
std::string FractionText(int shown, int most);
// An element without a label reads as its own name.
std::string GetClassName(DataEntityClassType type);
std::string GetEggName(DataEntityEggType type);
// The identifier stands in for a record that is missing or has no name.
std::string GetSkillName(const std::string& id);
std::string GetTalentName(const std::string& id);

}  // namespace screens
