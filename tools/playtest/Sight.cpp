/*
 * Answers what can be seen and tapped on the screen by examining a survey of the shown widgets, in
 * which later entries lie above earlier ones. Find turns a quoted text or a path into nodes, and
 * AimAt turns a node into a point that its control would receive, or into the reason why there is
 * none. Obstacle decides that for a single point. Describe combines the texts, tappable controls
 * and bound paths into lines for a reader.
 */
#include "playtest/Sight.h"

#include <fmt/format.h>

#include "engine/platform/Screen.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/Text.h"
#include "playtest/FieldPaths.h"

namespace playtest {

using namespace engine;

namespace {

constexpr float FaintestAlpha = 0.01f;
// Where a tap is tried, as fractions of the target's box: the middle may be covered while the rest is not.
constexpr float TapFractions[] = {0.5f, 0.3f, 0.7f, 0.08f, 0.92f};

// A text may be drawn around a rectangle without area, so touching the clip is enough.
bool IsOnScreen(const Canvas::Shown& shown) {
    const Placement& placement = shown.placement;
    // The negative insets widen the bounds slightly, so a box without width can still overlap the
    // clip. A transform with a collapsed axis is ruled out separately, as nothing of it is drawn.
    const Rect bounds = Inside(placement.transform.Bounds(placement.rect), {-0.01f, -0.01f, -0.01f, -0.01f});
    const bool isFlat = placement.transform.xAxis == Vec2(0) || placement.transform.yAxis == Vec2(0);
    return placement.tint.a > FaintestAlpha && !isFlat && bounds.Overlaps(placement.clip);
}

// Without line breaks, since the game wraps some texts itself. Empty for anything but a readable text.
std::string WordsOf(const Canvas::Shown& shown) {
    const auto* text = dynamic_cast<const Text*>(shown.component);
    if (!text || text->Alpha() * shown.placement.tint.a <= FaintestAlpha) return {};
    std::string words = text->PlainText();
    std::erase(words, '\n');
    return words;
}

// An unseen tap area that is laid over its neighbours on purpose.
bool IsTapAreaFor(const Node& area, const Node& node) {
    return area.Parent() && node.IsWithin(*area.Parent()) && !area.GetInChildren<Graphic>();
}

}  // namespace

std::optional<Vec2> ParsePair(std::string_view text) {
    const auto parts = Split(text, ',');
    const auto x = ParseFloat(parts.front()), y = ParseFloat(parts.back());
    // The size test is needed because front and back parse in "5" and "1,2,3" as well.
    return parts.size() == 2 && x && y ? std::optional(Vec2(*x, *y)) : std::nullopt;
}

Vec2 ToScreen(Vec2 reference) {
    // Both spaces are measured from their centre, and y is flipped. At scale 2, a point 100 right
    // of and 50 below the reference centre lies at (200, -100) from the screen's centre.
    // ToReference is the exact inverse and must change with this.
    return Screen::Size() / 2.0f + (reference - Canvas::ReferenceSize / 2.0f) * Vec2(1, -1) * Canvas::Scale();
}

Vec2 ToReference(Vec2 screen) {
    return Canvas::ReferenceSize / 2.0f + (screen - Screen::Size() / 2.0f) * Vec2(1, -1) / Canvas::Scale();
}

std::vector<Ref<Node>> Sight::Find(std::string_view target) const {
    if (target.size() > 2 && target.front() == '"' && target.back() == '"') {
        return FindText(target.substr(1, target.size() - 2));
    }
    const Ref<Node> node = FollowPath(target);
    // A field can refer to a node that is inactive or doomed, so both are checked after the path
    // is followed.
    return node && node->IsActiveInHierarchy() && !node->IsDoomed() ? std::vector{node} : std::vector<Ref<Node>>{};
}

std::vector<Ref<Node>> Sight::FindText(std::string_view part) const {
    std::vector<Ref<Node>> exact, partial;
    // Goes backwards through the survey, so the topmost match comes first and is the first that
    // AimAt in Driver tries.
    for (auto shown = survey.rbegin(); shown != survey.rend(); ++shown) {
        const std::string words = WordsOf(*shown);
        if (words.find(part) == std::string::npos) continue;
        (words == part ? exact : partial).emplace_back(shown->component->GetNode());
    }
    // Beside an exact match on the screen, partial ones are no fallback: a tap would go astray unnoticed.
    if (std::ranges::none_of(exact, [this](const Ref<Node>& node) { return IsVisible(*node); })) {
        exact.insert(exact.end(), partial.begin(), partial.end());
    }
    return exact;
}

// The node's first widget on the screen; a mere holder is represented by what it holds.
const Sight::Shown* Sight::FirstWithin(const Node& node) const {
    const auto found = std::ranges::find_if(
        survey, [&](const Shown& shown) { return shown.component->GetNode().IsWithin(node) && IsOnScreen(shown); });
    return found == survey.end() ? nullptr : &*found;
}

bool Sight::IsVisible(const Node& node) const {
    // A node without any Graphic has nothing to show and counts as visible. IsInFront is stricter
    // and needs a widget on the screen.
    return FirstWithin(node) || !node.GetInChildren<Graphic>();
}

bool Sight::IsInFront(const Node& node) const {
    const Shown* shown = FirstWithin(node);
    if (!shown) return false;
    const Shown* hit = Canvas::HitTest(survey, shown->placement.VisibleBounds().Center());
    return !hit || !IsAbove(*hit, node, *shown);
}

bool Sight::IsAbove(const Shown& hit, const Node& node, const Shown& shown) {
    const Node& taker = hit.component->GetNode();
    // Comparing addresses tells which is drawn later, so both must be elements of the same survey.
    // Whatever lies within the node itself does not cover it.
    return &hit > &shown && !taker.IsWithin(node) && !IsTapAreaFor(taker, node);
}

// An empty result means that a tap at the point works. A node without a control, such as a
// caption, is served by whichever control takes the tap there. If the node has its own control
// that catches taps, another one in front counts as a cover, even when it lies inside the node.
std::string Sight::Obstacle(const Node& node, const Shown& shown, Vec2 point) const {
    const Shown* hit = Canvas::HitTest(survey, point);
    if (!hit) return "takes no taps";
    const Node& taker = hit->component->GetNode();
    const Ref<Control> own = node.Get<Control>(), control = taker.Get<Control>();
    if (IsAbove(*hit, node, shown) || (own && own->CatchesTaps() && own != control))
        return "is covered by " + taker.Path();
    if (!control) return "takes no taps";
    return control->IsInteractable() && hit->placement.isInteractable ? "" : "is disabled";
}

Sight::Aim Sight::AimAt(const Node& node) const {
    const Shown* shown = FirstWithin(node);
    if (!shown) return {{}, "is hidden"};
    const bool hasArea = node.Size().x > 0 && node.Size().y > 0;
    // A node without area borrows the box of its first widget. Clipping keeps the tried points
    // within the part that shows.
    const Rect box = (hasArea ? node : shown->component->GetNode()).WorldRect().Intersection(shown->placement.clip);
    std::string firstProblem;
    for (const float y : TapFractions) {
        for (const float x : TapFractions) {
            // For a box from x 100 with width 200, the tries are at 200, 160, 240, 116 and 284.
            // The centre comes first, so its problem is the one reported.
            const Vec2 point = box.Min() + box.Size() * Vec2(x, y);
            const std::string problem = Obstacle(node, *shown, point);
            if (problem.empty()) return {point};
            if (firstProblem.empty()) firstProblem = problem;
        }
    }
    return {{}, firstProblem};
}

std::vector<std::string> Sight::Texts() const {
    std::vector<std::string> texts;
    for (const Shown& shown : survey) {
        if (std::string words = WordsOf(shown); !words.empty() && IsOnScreen(shown)) texts.push_back(std::move(words));
    }
    return texts;
}

std::vector<Sight::Tappable> Sight::Tappables() const {
    std::vector<Tappable> tappables;
    for (const Shown& shown : survey) {
        if (!dynamic_cast<Control*>(shown.component) || !shown.widget->CatchesTaps() || !IsOnScreen(shown)) continue;
        // Controls that are covered or disabled yield no point and are left out.
        if (const auto point = AimAt(shown.component->GetNode()).point) tappables.push_back({shown.component, *point});
    }
    return tappables;
}

std::string Sight::CaptionOf(const Node& node) const {
    for (const Shown& shown : survey) {
        if (!shown.component->GetNode().IsWithin(node)) continue;
        if (const std::string words = WordsOf(shown); !words.empty()) return fmt::format("\"{}\"", words);
    }
    return {};
}

std::string Sight::Describe() const {
    std::string lines;
    for (const std::string& text : Texts()) lines += fmt::format("text \"{}\"\n", text);
    const auto paths = PathsOfBoundNodes();
    for (const auto& [control, point] : Tappables()) {
        const Node& node = control->GetNode();
        const Vec2 place = ToReference(point);
        const auto path = paths.find(&node);
        // Without a bound path the place in reference pixels is given, in the form that ParsePair
        // reads. The name and caption follow a '#', so the line can be used in a script as it is.
        const std::string target = path != paths.end() ? path->second : fmt::format("{:.0f},{:.0f}", place.x, place.y);
        lines += fmt::format("tap {}  # {} {}\n", target, node.Name(), CaptionOf(node));
    }
    return lines;
}

}  // namespace playtest
