// Sets a component's fields from its template element. A value keeps its default unless an attribute gives it.
// A Ref or a list of Refs takes the nodes that its attribute names, or else the nodes below that bear the field's
// own name, and finding none is an error unless the field is Optional.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/resources/Element.h"
#include "engine/resources/Values.h"
#include "engine/scene/Node.h"

namespace engine {

class Binder {
public:
    template <class T>
    void operator()(std::string_view field, T& value) {
        if (const std::string* text = Take(field)) Parse(field, [&] { ParseValue(*text, value); });
    }

    template <class T>
    void operator()(std::string_view field, Ref<T>& reference) {
        Optional(field, reference);
        Require(field, static_cast<bool>(reference));
    }

    template <class T>
    void operator()(std::string_view field, std::vector<Ref<T>>& references) {
        Optional(field, references);
        Require(field, !references.empty());
    }

    // "Target.Message Target.Message ...": sent with Node::Send when the event fires.
    void operator()(std::string_view field, Event<>& event);

    template <class T>
    void Optional(std::string_view field, Ref<T>& reference) {
        std::vector<Ref<T>> found{reference};
        Optional(field, found);
        if (found.size() > 1) Fail(field, "several nodes match");
        reference = found.front();
    }

    template <class T>
    void Optional(std::string_view field, std::vector<Ref<T>>& references) {
        if (!element) return Report(field, {references.begin(), references.end()});
        const auto nodes = Resolve(field);
        if (nodes.empty()) return;
        references.clear();
        for (Node* match : nodes) {
            if constexpr (std::is_same_v<T, Node>) {
                references.emplace_back(match);
            } else {
                references.push_back(match->Get<T>());
                if (!references.back()) Fail(field, match->Name() + " has no " + ClassName(typeid(T)));
            }
        }
    }

    // Calls `read` for each lower-case child element with this tag.
    void Each(std::string_view tag, const std::function<void(Binder&)>& read);
    // Whether the template gives this attribute.
    bool Has(std::string_view field) const { return element && element->Find(field); }
    [[noreturn]] void Fail(std::string_view field, std::string_view problem) const;

    // The reference fields of a live component, for tools.
    struct Field {
        std::string name;
        std::vector<Ref<Object>> targets;
    };
    static std::vector<Field> Inspect(Component& component);

private:
    friend class TemplateBuilder;

    Binder() = default;
    Binder(const Element& element, Node& node);

    const std::string* Take(std::string_view field);
    std::vector<Node*> Resolve(std::string_view field);
    std::vector<Node*> ResolvePath(std::string_view field, std::string_view path) const;
    void Parse(std::string_view field, const std::function<void()>& parse) const;
    void Require(std::string_view field, bool isFound) const;
    void Report(std::string_view field, std::vector<Ref<Object>> targets);
    void RejectLeftovers() const;

    const Element* element = nullptr;  // null while inspecting
    Node* node = nullptr;
    std::vector<bool> isAttributeTaken, isChildTaken;
    std::vector<Field> fields;
};

}  // namespace engine
