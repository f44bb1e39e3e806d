// Turns an expanded template into nodes. The whole branch is made and bound before any of it wakes, so a creation
// hook can rely on every field, and a faulty template leaves nothing behind.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/resources/Binder.h"

namespace engine {

class TemplateBuilder {
public:
    using Factory = std::unique_ptr<Component> (*)();

    static void Register(const std::string& className, Factory factory);
    // `active` overrides what the template says of its root.
    static Ref<Node> Build(const std::shared_ptr<const Element>& root, Ref<Node> parent,
                           std::optional<bool> active = {});

private:
    struct Unbound {
        Component* component;
        Binder binder;
    };

    void Fill(Node& node, const std::shared_ptr<const Element>& element);
    void AddComponent(Node& node, const Element& element, Binder binder);
    static void Place(Node& node, Binder& bind);

    std::vector<Unbound> unbound;
};

}  // namespace engine
