/*
 * Turns a template element into a live node tree in two passes. Fill creates the nodes and
 * components recursively and queues each component with its binder; only when the whole tree
 * stands does Build let the components bind, since their references may name nodes that come later
 * in the template. An element's attributes are shared out: Place takes those of the node, and the
 * component made from the same element gets the rest through the same binder.
 */
#include "engine/resources/TemplateBuilder.h"

#include <unordered_map>

#include "engine/scene/World.h"

namespace engine {
namespace {

std::unordered_map<std::string, TemplateBuilder::Factory> factories;

struct Anchors {
    Vec2 min{0.5f}, max{0.5f};
};

// "center", "left", "top-right" and so on; "fill", "fill-x" and "fill-y" stretch, and combine with a side as in
// "top fill-x". Two or four numbers give the fractions themselves.
void ParseValue(std::string_view text, Anchors& anchors) {
    const auto words = SplitWords(text);
    if (!words.empty() && ParseFloat(words.front())) {
        std::vector<float> n;
        // The qualified name is needed, because this overload hides the engine's own from an
        // unqualified call.
        engine::ParseValue(text, n);
        if (n.size() != 2 && n.size() != 4) ThrowBadValue(text, "two or four numbers");
        // With two numbers the indices wrap round to 0 and 1, so max equals min and nothing
        // stretches.
        anchors = {{n[0], n[1]}, {n[2 % n.size()], n[3 % n.size()]}};
        return;
    }
    const auto set = [&](int axis, float min, float max) {
        anchors.min[axis] = min;
        anchors.max[axis] = max;
    };
    // Words apply in order, each to the axes it names: "top fill-x" gives min (0, 1) and max (1,
    // 1). "center" sets nothing, which leaves an axis at 0.5 unless another word has changed it.
    for (const std::string& word : words) {
        if (word == "fill" || word == "fill-x") set(0, 0, 1);
        if (word == "fill" || word == "fill-y") set(1, 0, 1);
        if (word == "fill" || word == "fill-x" || word == "fill-y") continue;
        for (const std::string& side : Split(word, '-')) {
            if (side == "left" || side == "right") {
                set(0, side == "right", side == "right");
            } else if (side == "bottom" || side == "top") {
                set(1, side == "top", side == "top");
            } else if (side != "center") {
                ThrowBadValue(text, "an anchor");
            }
        }
    }
}

}  // namespace

void TemplateBuilder::Register(const std::string& className, Factory factory) {
    factories[className] = factory;
}

Ref<Node> TemplateBuilder::Build(const std::shared_ptr<const Element>& root, Ref<Node> parent,
                                 std::optional<bool> active) {
    Node& node = (parent ? *parent : World::SceneRoot()).AddChild("");
    try {
        TemplateBuilder builder;
        builder.Fill(node, root);
        for (auto& [component, binder] : builder.unbound) {
            component->Bind(binder);
            binder.RejectLeftovers();
        }
    } catch (...) {
        // A template that fails part way leaves no half-built tree under the parent.
        node.Detach();
        throw;
    }
    node.SetActive(active.value_or(node.isActive));
    return node;
}

void TemplateBuilder::Fill(Node& node, const std::shared_ptr<const Element>& element) {
    node.source = element;
    Binder binder(*element, node);
    Place(node, binder);
    if (element->tag == "Node") {
        // A plain node has no component to read what is left, so the check can't wait for the
        // binding pass.
        binder.RejectLeftovers();
    } else {
        AddComponent(node, *element, std::move(binder));
    }
    // Data children are passed over here; a component reads them through Binder::Each when it
    // binds.
    for (const auto& child : element->children) {
        if (child->IsNode()) {
            Fill(node.AddChild(""), child);
        } else if (!child->IsData()) {
            AddComponent(node, *child, Binder(*child, node));
        }
    }
}

void TemplateBuilder::AddComponent(Node& node, const Element& element, Binder binder) {
    const auto factory = factories.find(element.tag);
    if (factory == factories.end()) throw TemplateError(element, "is neither a component nor a widget of the theme");
    Component& component = node.Attach(factory->second());
    binder("enabled", component.isEnabled);
    unbound.push_back({&component, std::move(binder)});
}

void TemplateBuilder::Place(Node& node, Binder& bind) {
    bind("name", node.name);
    bind("active", node.isActive);
    bind("layer", node.layer);
    bind("scale", node.scale);
    bind("rotation", node.rotation);
    node.SetLocalRotation(node.rotation);

    Anchors anchors;
    bind("anchor", anchors);
    node.SetAnchors(anchors.min, anchors.max);
    // The pivot follows the anchors unless given, so "top-right" puts it at (1, 1). This has to
    // come before the attribute is read, or it would overwrite it.
    node.pivot = (anchors.min + anchors.max) / 2.0f;
    bind("pivot", node.pivot);
    bind("pos", node.anchoredPosition);
    bind("size", node.sizeDelta);

    // A margin pulls a stretched rectangle in from its anchors.
    if (!bind.Has("margin")) return;
    Insets margin;
    bind("margin", margin);
    const Vec2 low(margin.left, margin.bottom), high(margin.right, margin.top);
    for (const int axis : {0, 1}) {
        if (anchors.min[axis] == anchors.max[axis]) continue;
        // Replaces any `size` on a stretched axis but adds to `pos`. Margins of 10 left and 30
        // right with the pivot at 0.5 give a size of -40 and a shift of -10.
        node.sizeDelta[axis] = -low[axis] - high[axis];
        node.anchoredPosition[axis] += glm::mix(low[axis], -high[axis], node.pivot[axis]);
    }
}

}  // namespace engine
