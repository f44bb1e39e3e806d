/*
 * Translates between dotted paths and live nodes, in both directions. FollowPath splits a path at
 * the dots, picks a starting object by class or node name, and then moves through bound fields, or
 * through named descendants where it stands on a plain node. PathsOfBoundNodes goes the other way
 * and builds such paths from the components in the world, numbering them in the FindAll order that
 * the lookup uses.
 */
#include "playtest/FieldPaths.h"

#include <fmt/format.h>

#include <map>

#include "engine/scene/World.h"
#include "playtest/Sight.h"

namespace playtest {

using namespace engine;

namespace {

using Objects = std::vector<Ref<Object>>;

// The class of what a live reference points at.
const std::type_info& ClassOf(const Ref<Component>& component) {
    const Component& target = *component;
    return typeid(target);
}

// One part of a path: "Items[2]" gives the name Items and index 2, while "Items" leaves the index
// unset. An empty name or a bracket without a closing partner throws.
struct Step {
    std::string name;
    std::optional<int> index;

    explicit Step(std::string_view text) : name(text.substr(0, text.find('['))) {
        const std::string_view brackets = text.substr(name.size());
        if (brackets.ends_with(']')) index = ParseInt(brackets.substr(1, brackets.size() - 2));
        if (name.empty() || (!brackets.empty() && !index)) throw Failure(fmt::format("'{}' is no target", text));
    }

    Ref<Object> Pick(const Objects& objects, int fallback) const {
        const int at = index.value_or(fallback);
        // An index out of range gives null, as does the fallback of -1 that FollowPath passes for
        // an empty list.
        return at >= 0 && at < std::ssize(objects) ? objects[at] : nullptr;
    }
};

Ref<Node> NodeOf(const Ref<Object>& object) {
    const Ref<Component> component = object.As<Component>();
    return component ? component->GetNode() : object.As<Node>();
}

// Searches depth first, a parent before its children. An inactive or doomed child is skipped with
// its whole branch.
void CollectNamed(const Node& branch, std::string_view name, Objects& found) {
    for (const auto& child : branch.Children()) {
        if (!child->IsActive() || child->IsDoomed()) continue;
        if (child->Name() == name) found.emplace_back(child.get());
        CollectNamed(*child, name, found);
    }
}

// In tree order, so the topmost is the last.
Objects Instances(const std::string& name) {
    Objects found;
    if (name.starts_with('@')) {
        CollectNamed(World::SceneRoot(), name.substr(1), found);
        CollectNamed(World::PersistentRoot(), name.substr(1), found);
        return found;
    }
    for (const Ref<Component>& component : World::FindAll<Component>()) {
        if (ClassName(ClassOf(component)) == name) found.emplace_back(component);
    }
    return found;
}

Objects FieldOf(const Ref<Object>& object, const std::string& name) {
    const Ref<Component> component = object.As<Component>();
    // A plain node has no fields, so the name is sought among its descendants: "@Panel.Close"
    // finds a node Close below Panel. No match gives an empty list here, whereas an unknown field
    // of a component throws.
    if (!component) {
        Objects found;
        CollectNamed(*NodeOf(object), name, found);
        return found;
    }
    for (const Binder::Field& field : Binder::Inspect(*component)) {
        if (field.name == name) return field.targets;
    }
    throw Failure(fmt::format("{} has no field {}", ClassName(ClassOf(component)), name));
}

}  // namespace

Ref<Node> FollowPath(std::string_view path) {
    const std::vector<std::string> steps = Split(path, '.');
    const Step first(steps.front());
    const Objects instances = Instances(first.name);
    // Without an index the first step takes the last instance, but later steps take the first
    // target. With two Shops, "Shop.Items" therefore means "Shop[1].Items[0]".
    Ref<Object> object = first.Pick(instances, static_cast<int>(instances.size()) - 1);
    for (size_t i = 1; i < steps.size() && object; ++i) {
        const Step step(steps[i]);
        object = step.Pick(FieldOf(object, step.name), 0);
    }
    return NodeOf(object);
}

std::unordered_map<const Node*, std::string> PathsOfBoundNodes() {
    std::map<std::string, std::vector<Ref<Component>>> classes;
    for (const Ref<Component>& component : World::FindAll<Component>()) {
        if (!IsEngineClass(ClassOf(component))) classes[ClassName(ClassOf(component))].push_back(component);
    }
    const auto indexed = [](const std::string& name, size_t index, size_t count) {
        return count > 1 ? fmt::format("{}[{}]", name, index) : name;
    };

    std::unordered_map<const Node*, std::string> paths;
    for (const auto& [name, instances] : classes) {
        for (size_t n = 0; n < instances.size(); ++n) {
            for (const auto& [field, targets] : Binder::Inspect(*instances[n])) {
                for (size_t i = 0; i < targets.size(); ++i) {
                    // A node bound in several places keeps its first path, with classes taken in
                    // order of name. Indices appear only where there is more than one to choose
                    // from.
                    paths.try_emplace(NodeOf(targets[i]).Get(),
                                      indexed(name, n, instances.size()) + "." + indexed(field, i, targets.size()));
                }
            }
        }
    }
    return paths;
}

}  // namespace playtest
