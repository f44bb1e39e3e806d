// An object of the scene: a name, a place, children and components. Interface nodes also have a rectangle anchored
// to their parent's; for a node without one, the anchored position is simply the local position.
// A node owns its children and components, and sibling order is draw order.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace engine {

struct Element;

// Whether a search also looks at nodes that are switched off.
enum class Hidden { Skip, Include };

class Node final : public Object {
public:
    // An empty node under `parent`, or at the top of the current scene.
    static Ref<Node> Create(std::string name, Ref<Node> parent = nullptr);
    // Another node made from the template element that this one was made from, hidden if this one is.
    // What code has changed on this one since is not copied.
    Ref<Node> Clone(Ref<Node> parent) const;
    // Takes effect at the end of the frame. From now on the node gets no frames, taps, layout or search hits.
    void Destroy();
    bool IsDoomed() const { return isDoomed; }
    // Moves the node out of the scene so that it outlives scene changes.
    void KeepAcrossScenes();

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    // The names from the top down, for messages.
    std::string Path() const;

    bool IsActive() const { return isActive; }
    bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
    void SetActive(bool active);

    // The physics layer, 0 to 31.
    int Layer() const { return layer; }
    void SetLayer(int value);

    // Null at the top of a scene.
    Node* Parent() const { return parent && parent->parent ? parent : nullptr; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children; }
    // Becomes the last child, and so the topmost. Only the position is kept in the world; local scale and rotation
    // stay as they are. An empty parent means the top of the scene.
    void SetParent(Ref<Node> newParent, bool keepWorldPosition = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void MoveToFront();
    bool IsWithin(const Node& ancestor) const;
    // The first descendant of that name, hidden or not.
    Ref<Node> FindChild(std::string_view childName) const;

    // Relative to the parent's pivot.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 value);
    Vec2 LocalScale() const { return scale; }
    void SetLocalScale(Vec2 value) { scale = value; }
    void SetLocalScale(float value) { scale = Vec2(value); }
    float LocalRotation() const { return rotation; }
    void SetLocalRotation(float degrees);

    // In world units; below a Canvas these are screen pixels from the bottom left.
    Vec2 Position() const;
    void SetPosition(Vec2 value);
    float Rotation() const;
    void SetRotation(float degrees);
    Vec2 WorldScale() const;
    Affine WorldTransform() const;
    // For walks down the tree that already know the parent's LocalRect.
    Affine LocalTransform(const Rect& parentRect) const;

    // Fractions of the parent's rectangle, from its bottom left.
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    // The fraction of this rectangle at which the node's origin lies.
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value) { pivot = value; }
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vec2 value) { anchoredPosition = value; }
    // Where the anchors and the pivot put the node within its parent's rectangle; the anchored position adds to it.
    Vec2 AnchorPoint(const Rect& parentRect) const;
    // How much larger the rectangle is than the space between its anchors.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value) { sizeDelta = value; }
    Vec2 Size() const;
    void SetSize(Vec2 value) { sizeDelta += value - Size(); }
    Rect LocalRect() const;
    Rect LocalRect(const Rect& parentRect) const;
    Rect WorldRect() const { return WorldTransform().Bounds(LocalRect()); }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    template <class T>
    Ref<T> Add() {
        auto made = MakeComponent<T>();
        T& component = *made;
        Attach(std::move(made)).Refresh();
        return component;
    }

    // Searches match subclasses, and answer empty when nothing is found.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> existing = Get<T>();
        return existing ? existing : Add<T>();
    }

    // On this node or the nearest one above it.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> own = Get<T>();
        return own || !parent ? own : parent->GetInParents<T>();
    }

    // On this node or below it, in tree order.
    template <class T>
    Ref<T> GetInChildren(Hidden hidden = Hidden::Skip) const {
        if (const Ref<T> own = Get<T>()) return own;
        for (const auto& child : children) {
            if (!child->IsSearched(hidden)) continue;
            if (const Ref<T> found = child->GetInChildren<T>(hidden)) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Hidden hidden = Hidden::Skip) const {
        std::vector<Ref<T>> found;
        Collect(found, hidden);
        return found;
    }

    // Offers a message to every component; "Show" and "Hide" switch the node itself. Throws if nobody understands it.
    void Send(std::string_view message);

private:
    friend class TemplateBuilder;
    friend class World;

    explicit Node(std::string name) : name(std::move(name)) {}

    template <class T>
    void Collect(std::vector<Ref<T>>& found, Hidden hidden) const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
        for (const auto& child : children) {
            if (child->IsSearched(hidden)) child->Collect(found, hidden);
        }
    }

    bool IsSearched(Hidden hidden) const { return !isDoomed && (isActive || hidden == Hidden::Include); }
    // A child that stays dormant until RefreshActivity.
    Node& AddChild(std::string childName);
    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Node> Detach();
    Rect ParentRect() const { return parent ? parent->LocalRect() : Rect{}; }
    void RefreshActivity();
    void PropagateActivity(std::vector<Ref<Component>>& affected);
    void MarkDoomed();

    std::string name;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    std::shared_ptr<const Element> source;

    Vec2 anchoredPosition{0}, sizeDelta{0};
    Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f};
    Vec2 scale{1};
    float rotation = 0;
    Vec2 heading{1, 0};  // cosine and sine of the rotation
    int layer = 0;
    bool isActive = true;
    bool isActiveInHierarchy = false;
    bool isDoomed = false;
};

}  // namespace engine
