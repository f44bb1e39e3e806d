/*
 * Matches the fields that a component's Bind asks for against the attributes, data children and
 * nearby nodes of its template element. Whatever is read gets marked as taken, so that after Bind
 * the remainder can be reported as mistakes. Names are looked up in the tree as it stands at that
 * moment, hence the nodes must exist before binding starts. Without an element the same Bind call
 * merely lists the reference fields, which is how classes that keep their names to themselves are
 * recognised.
 */
#include "engine/resources/Binder.h"

#include <fmt/format.h>

#include <typeindex>
#include <unordered_map>

namespace engine {
namespace {

// A component that binds references keeps the names below its node to itself, so a card's "TextName" is not
// mistaken for that of the form around it. The engine's own widgets are transparent.
bool KeepsNames(const Node& node) {
    static std::unordered_map<std::type_index, bool> known;
    return std::ranges::any_of(node.Components(), [](const auto& owned) {
        Component& component = *owned;
        const auto [entry, isNew] = known.try_emplace(typeid(component));
        // Inspecting one instance settles the answer for its whole class, so whether a class has
        // reference fields must not vary between instances.
        if (isNew) entry->second = !IsEngineClass(typeid(component)) && !Binder::Inspect(component).empty();
        return entry->second;
    });
}

enum class Reach { OwnNames, Everything };

// Goes depth first, parent before children. A node that keeps its names can itself be found; only
// what lies below it is closed off. A doomed node is passed over with its whole branch.
void CollectNamed(const Node& branch, std::string_view name, Reach reach, std::vector<Node*>& found) {
    for (const auto& child : branch.Children()) {
        if (child->IsDoomed()) continue;
        if (child->Name() == name) found.push_back(child.get());
        if (child->Children().empty()) continue;
        if (reach == Reach::Everything || !KeepsNames(*child)) CollectNamed(*child, name, reach, found);
    }
}

std::vector<Node*> FindBelow(const Node& branch, std::string_view name) {
    std::vector<Node*> found;
    CollectNamed(branch, name, Reach::OwnNames, found);
    // Closed-off names are a last resort, tried only if no open one matches.
    if (found.empty()) CollectNamed(branch, name, Reach::Everything, found);
    return found;
}

// Looks below the node, then below each of its ancestors in turn.
std::vector<Node*> FindOutwards(Node& start, std::string_view name) {
    if (name == ".") return {&start};
    for (Node* branch = &start; branch; branch = branch->Parent()) {
        if (auto found = FindBelow(*branch, name); !found.empty()) return found;
        // An ancestor's own name is tried after the names below it, and the first level with a
        // match ends the search.
        if (branch->Name() == name) return {branch};
    }
    return {};
}

}  // namespace

Binder::Binder(const Element& element, Node& node)
    : element(&element),
      node(&node),
      isAttributeTaken(element.attributes.size()),
      isChildTaken(element.children.size()) {}

std::vector<Binder::Field> Binder::Inspect(Component& component) {
    Binder binder;
    component.Bind(binder);
    return std::move(binder.fields);
}

void Binder::operator()(std::string_view field, Event<>& event) {
    const std::string* text = Take(field);
    if (!text) return;
    for (const std::string& command : SplitWords(*text)) {
        // The last dot splits, so "./Title.Show" sends Show to Title below this node, and ".Show"
        // sends it to this node itself.
        const size_t dot = command.rfind('.');
        if (dot == std::string::npos) Fail(field, command + " is not Target.Message");
        for (Node* target : ResolvePath(field, dot == 0 ? "." : command.substr(0, dot))) {
            event.Add({target, [target, message = command.substr(dot + 1)] { target->Send(message); }});
        }
    }
}

void Binder::Each(std::string_view tag, const std::function<void(Binder&)>& read) {
    if (!element) return;
    for (size_t i = 0; i < element->children.size(); ++i) {
        if (element->children[i]->tag != tag) continue;
        isChildTaken[i] = true;
        Binder inner(*element->children[i], *node);
        read(inner);
        inner.RejectLeftovers();
    }
}

// Each attribute is handed out once; asking for the same field again gives null unless the
// attribute is there twice.
const std::string* Binder::Take(std::string_view field) {
    if (!element) return nullptr;
    for (size_t i = 0; i < element->attributes.size(); ++i) {
        if (isAttributeTaken[i] || element->attributes[i].name != field) continue;
        isAttributeTaken[i] = true;
        return &element->attributes[i].value;
    }
    return nullptr;
}

std::vector<Node*> Binder::Resolve(std::string_view field) {
    std::vector<Node*> found;
    const std::string* paths = Take(field);
    if (!paths) {
        // Without an attribute the search stays below this node and respects closed-off names, and
        // finding nothing is no error here.
        CollectNamed(*node, field, Reach::OwnNames, found);
        return found;
    }
    for (const std::string& path : SplitList(*paths, false)) {
        const auto matches = ResolvePath(field, path);
        found.insert(found.end(), matches.begin(), matches.end());
    }
    return found;
}

std::vector<Node*> Binder::ResolvePath(std::string_view field, std::string_view path) const {
    const auto steps = Split(path, '/');
    std::vector<Node*> found = FindOutwards(*node, steps.front());
    for (size_t step = 1; step < steps.size(); ++step) {
        // The matches of one step are where the next one searches: "Form/Row/Icon" finds Form
        // outwards, then Rows below it, then Icons below those. A step without a match leaves the
        // list empty to the end.
        for (const Node* branch : std::exchange(found, {})) {
            const auto below = FindBelow(*branch, steps[step]);
            found.insert(found.end(), below.begin(), below.end());
        }
    }
    if (found.empty()) Fail(field, fmt::format("there is no node {}", path));
    return found;
}

void Binder::Parse(std::string_view field, const std::function<void()>& parse) const {
    try {
        parse();
    } catch (const std::invalid_argument& error) {
        Fail(field, error.what());
    }
}

void Binder::Require(std::string_view field, bool isFound) const {
    // While inspecting there is no element, and empty references are reported rather than refused.
    if (element && !isFound) Fail(field, "no attribute gives it and no node below has its name");
}

void Binder::Report(std::string_view field, std::vector<Ref<Object>> targets) {
    fields.push_back({std::string(field), std::move(targets)});
}

void Binder::RejectLeftovers() const {
    for (size_t i = 0; i < isAttributeTaken.size(); ++i) {
        if (!isAttributeTaken[i]) Fail(element->attributes[i].name, "there is no such field");
    }
    for (size_t i = 0; i < isChildTaken.size(); ++i) {
        const Element& child = *element->children[i];
        // Data that no Each call has read is an error under any element. Other children pass only
        // under a node element, where TemplateBuilder::Fill builds them.
        if (!isChildTaken[i] && (child.IsData() || !element->IsNode()))
            throw TemplateError(child, "does not belong here");
    }
}

void Binder::Fail(std::string_view field, std::string_view problem) const {
    throw TemplateError(*element, fmt::format("{}: {}", field, problem));
}

}  // namespace engine
