// What a player sees at one moment, and how the targets of a script name it (docs/playtest.md lists the forms).
// A Sight holds only until game code next runs.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/widgets/Canvas.h"

namespace playtest {

using engine::Node;
using engine::Ref;
using engine::Vec2;

// A step of a play-through could not be done, or the game logged an exception.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "X,Y", or none if the text is something else.
std::optional<Vec2> ParsePair(std::string_view text);
// Between reference pixels from the top left and screen pixels from the bottom left.
Vec2 ToScreen(Vec2 reference);
Vec2 ToReference(Vec2 screen);

class Sight {
public:
    // Where to put the finger, or else why there is no such place.
    struct Aim {
        std::optional<Vec2> point;
        std::string problem;
    };
    struct Tappable {
        Ref<engine::Component> control;
        Vec2 point;
    };

    // The live nodes that a target names, best first, including those that are scrolled out of view.
    std::vector<Ref<Node>> Find(std::string_view target) const;
    bool IsVisible(const Node& node) const;
    // Visible, and not beneath another form or tip.
    bool IsInFront(const Node& node) const;
    Aim AimAt(const Node& node) const;

    // From back to front.
    std::vector<std::string> Texts() const;
    std::vector<Tappable> Tappables() const;
    // The texts, and a target for every control that can be tapped, one to a line.
    std::string Describe() const;

private:
    using Shown = engine::Canvas::Shown;

    std::vector<Ref<Node>> FindText(std::string_view part) const;
    const Shown* FirstWithin(const Node& node) const;
    static bool IsAbove(const Shown& hit, const Node& node, const Shown& shown);
    // Empty if a tap at the point reaches the node.
    std::string Obstacle(const Node& node, const Shown& shown, Vec2 point) const;
    std::string CaptionOf(const Node& node) const;

    std::vector<Shown> survey = engine::Canvas::Survey();
};

}  // namespace playtest
