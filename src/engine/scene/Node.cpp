/*
 * Keeps the scene as a tree in which a parent owns its children and a node its components. Place,
 * rotation and scale are stored relative to the parent and combined up the tree when asked for,
 * while anchors tie position and size to the parent's rectangle. Activity in the hierarchy is
 * cached instead, so a change of flag or parent must be followed by RefreshActivity. Destroying
 * marks the branch at once and leaves its removal to the World.
 */
#include "engine/scene/Node.h"

#include <stdexcept>

#include "engine/physics/Physics.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/scene/World.h"

namespace engine {

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
    Node& node = (parent ? *parent : World::SceneRoot()).AddChild(std::move(name));
    node.RefreshActivity();
    return node;
}

// The copy is built afresh from the template; of this node's present state only the active flag is
// passed on.
Ref<Node> Node::Clone(Ref<Node> cloneParent) const {
    if (!source) throw std::logic_error("cannot clone " + Path() + ": it was not made from a template");
    return TemplateBuilder::Build(source, cloneParent, isActive);
}

void Node::Destroy() {
    MarkDoomed();
    World::Current().doomedNodes.emplace_back(this);
}

void Node::MarkDoomed() {
    isDoomed = true;
    for (const auto& component : components) component->isDoomed = true;
    for (const auto& child : children) child->MarkDoomed();
}

void Node::KeepAcrossScenes() {
    SetParent(World::PersistentRoot());
}

std::string Node::Path() const {
    return Parent() ? parent->Path() + "/" + name : name;
}

void Node::SetActive(bool active) {
    isActive = active;
    RefreshActivity();
}

// The whole branch changes state before any hook runs, so a hook never sees it half switched.
void Node::RefreshActivity() {
    // The hooks run from this separate list, so they may add components or children without
    // disturbing the walk over the tree.
    std::vector<Ref<Component>> affected;
    PropagateActivity(affected);
    for (const auto& component : affected) {
        if (component) component->Refresh();
    }
}

void Node::PropagateActivity(std::vector<Ref<Component>>& affected) {
    const bool active = isActive && (!parent || parent->isActiveInHierarchy);
    // If this node's state stays the same, so does that of everything below it, and the walk can
    // stop. Switching a child of a hidden parent therefore fires nothing.
    if (std::exchange(isActiveInHierarchy, active) == active) return;
    for (const auto& component : components) affected.emplace_back(component.get());
    for (const auto& child : children) child->PropagateActivity(affected);
}

// Does not work out the child's activity; Create does that afterwards. A child of a doomed node is
// doomed from the start.
Node& Node::AddChild(std::string childName) {
    Node& child = *children.emplace_back(new Node(std::move(childName)));
    child.parent = this;
    child.isDoomed = isDoomed;
    return child;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    component->node = this;
    component->isDoomed = isDoomed;
    return *components.emplace_back(std::move(component));
}

// Needs a parent. The caller receives ownership, and letting the pointer go would delete the whole
// branch.
std::unique_ptr<Node> Node::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    parent->children.erase(place);
    parent = nullptr;
    return self;
}

void Node::SetParent(Ref<Node> newParent, bool keepWorldPosition) {
    Node& target = newParent ? *newParent : World::SceneRoot();
    // A node moved below itself would own its own ancestor and be cut off from the scene.
    if (target.IsWithin(*this)) throw std::logic_error("cannot move " + Path() + " below itself");
    if (isDoomed) return;  // it goes down with the branch that it was destroyed in

    // Read before detaching, since it depends on the old parent; it is set again only once the new
    // parent is in place.
    const Vec2 position = Position();
    std::unique_ptr<Node> self = Detach();
    target.children.push_back(std::move(self));
    parent = &target;
    if (keepWorldPosition) SetPosition(position);
    if (target.isDoomed) MarkDoomed();
    RefreshActivity();
}

// The node must be in its parent's list, as the search has no other stop.
int Node::SiblingIndex() const {
    // From the back, since pooled nodes come and go there.
    int index = static_cast<int>(parent->children.size()) - 1;
    while (parent->children[index].get() != this) --index;
    return index;
}

// The index counts the siblings without this node, which is taken out first. Among four children,
// 9 is clamped to 3, the last place. The parent is remembered because Detach clears it.
void Node::SetSiblingIndex(int index) {
    Node* const holder = parent;
    std::unique_ptr<Node> self = Detach();
    auto& siblings = holder->children;
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
    parent = holder;
}

void Node::MoveToFront() {
    SetSiblingIndex(static_cast<int>(parent->children.size()));
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

// Searches depth first, so a match deep in an early child comes before a later direct child. A
// doomed child is skipped with all that is below it.
Ref<Node> Node::FindChild(std::string_view childName) const {
    for (const auto& child : children) {
        if (child->isDoomed) continue;
        if (child->name == childName) return child.get();
        if (const Ref<Node> found = child->FindChild(childName)) return found;
    }
    return nullptr;
}

// The pivot chooses a point between the two anchors. With anchors 0 and 1, pivot 0.5 and a parent
// reaching from -100 to 100, that is -100 + 200 * 0.5 = 0. When both anchors are equal the pivot
// makes no difference.
Vec2 Node::AnchorPoint(const Rect& parentRect) const {
    return parentRect.Min() + parentRect.Size() * glm::mix(anchorMin, anchorMax, pivot);
}

Vec2 Node::LocalPosition() const {
    return anchoredPosition + AnchorPoint(ParentRect());
}

void Node::SetLocalPosition(Vec2 value) {
    anchoredPosition = value - AnchorPoint(ParentRect());
}

void Node::SetLocalRotation(float degrees) {
    rotation = degrees;
    // LocalTransform reads only the heading, so it has to change together with the angle.
    heading = Direction(degrees);
}

void Node::SetLayer(int value) {
    if (std::exchange(layer, value) == value) return;
    // Physics is told of each collider here; children keep their own layer.
    for (const auto& component : components) {
        if (auto* collider = dynamic_cast<Collider*>(component.get())) Physics::MoveToLayer(*collider);
    }
}

Vec2 Node::Position() const {
    return Parent() ? parent->WorldTransform().Point(LocalPosition()) : anchoredPosition;
}

void Node::SetPosition(Vec2 value) {
    SetLocalPosition(Parent() ? parent->WorldTransform().Inverse().Point(value) : value);
}

float Node::Rotation() const {
    return parent ? parent->Rotation() + rotation : rotation;
}

void Node::SetRotation(float degrees) {
    // Below a parent turned by 30 degrees, asking for 90 stores 60.
    SetLocalRotation(degrees - parent->Rotation());
}

Vec2 Node::WorldScale() const {
    return parent ? parent->WorldScale() * scale : scale;
}

Affine Node::LocalTransform(const Rect& parentRect) const {
    // The second axis is the heading turned by a quarter, (x, y) to (-y, x), with its own scale.
    return {heading * scale.x, Vec2(-heading.y, heading.x) * scale.y, anchoredPosition + AnchorPoint(parentRect)};
}

Affine Node::WorldTransform() const {
    return Parent() ? parent->WorldTransform() * LocalTransform(parent->LocalRect()) : LocalTransform({});
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
}

Vec2 Node::Size() const {
    // With equal anchors nothing stretches, so the walk up the tree is spared. Otherwise sizeDelta
    // is added to the stretched part: parent width 200, anchors 0 and 1 and a delta of -20 give
    // 180.
    if (!parent || anchorMin == anchorMax) return sizeDelta;
    return parent->Size() * (anchorMax - anchorMin) + sizeDelta;
}

Rect Node::LocalRect() const {
    const Vec2 size = Size();
    // The pivot is the origin: width 100 and pivot 0.25 reach from -25 to 75.
    return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
}

// Takes the parent's rectangle from the caller, which saves working out the sizes of the ancestors
// again.
Rect Node::LocalRect(const Rect& parentRect) const {
    const Vec2 size = parentRect.Size() * (anchorMax - anchorMin) + sizeDelta;
    return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
}

void Node::Send(std::string_view message) {
    // The node answers these two itself, and its components do not hear of them.
    if (message == "Show" || message == "Hide") return SetActive(message == "Show");

    bool isUnderstood = false;
    // By index: a receiver may add components.
    for (size_t i = 0; i < components.size(); ++i) isUnderstood |= components[i]->OnMessage(message);
    if (!isUnderstood) throw std::runtime_error(Path() + " does not understand the message " + std::string(message));
}

}  // namespace engine
