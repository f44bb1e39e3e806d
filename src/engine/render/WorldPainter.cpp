#include "engine/render/WorldPainter.h"

#include <unordered_map>

#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"

namespace engine {
namespace {

constexpr float DebugLinePixels = 2;

enum class Role { None, Renderer, Group, Light, Canvas };

// Remembered by class, since casting every component in every frame would cost more than drawing it.
Role RoleOf(const Component& component) {
    static std::unordered_map<const std::type_info*, Role> known;
    const auto [entry, isNew] = known.try_emplace(&typeid(component), Role::None);
    if (!isNew) return entry->second;
    if (dynamic_cast<const Renderer*>(&component)) entry->second = Role::Renderer;
    if (dynamic_cast<const SortingGroup*>(&component)) entry->second = Role::Group;
    if (dynamic_cast<const GlobalLight*>(&component)) entry->second = Role::Light;
    if (dynamic_cast<const Canvas*>(&component)) entry->second = Role::Canvas;
    return entry->second;
}

}  // namespace

void WorldPainter::Paint(DrawList& list) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    items.clear();
    light = Color::White();
    sequence = 0;
    Collect(World::SceneRoot(), {}, {}, nullptr);
    Collect(World::PersistentRoot(), {}, {}, nullptr);
    std::ranges::sort(items, {}, [](const Item& item) { return std::tie(item.group, item.own); });

    const Affine view = camera->View();
    for (const Item& item : items) {
        item.renderer->Draw(list, view * item.toWorld, item.renderer->IsUnlit() ? Color::White() : light);
    }
    for (const DebugDraw::Segment& segment : DebugDraw::Segments()) {
        list.Line({}, view.Point(segment.from), view.Point(segment.to), DebugLinePixels, segment.color);
    }
}

void WorldPainter::Collect(const Node& node, const Affine& parentToWorld, const Rect& parentRect, const Rank* group) {
    const Affine toWorld = parentToWorld * node.LocalTransform(parentRect);
    const size_t firstItem = items.size();
    Rank ownGroup{};
    for (const auto& component : node.Components()) {
        const Role role = RoleOf(*component);
        if (role == Role::Canvas) return items.resize(firstItem);
        if (!component->IsRunning() || component->IsDoomed()) continue;
        if (role == Role::Renderer) items.push_back({{}, {}, static_cast<const Renderer*>(component.get()), toWorld});
        if (role == Role::Light) light = static_cast<const GlobalLight&>(*component).Tint().WithAlpha(1);
        if (role == Role::Group && !group) {
            ownGroup = MakeRank(static_cast<const SortingGroup&>(*component).GetSorting(), toWorld.origin.y);
            group = &ownGroup;
        }
    }
    for (Item& item : std::span(items).subspan(firstItem)) {
        item.own = MakeRank(item.renderer->GetSorting(), group ? 0 : toWorld.origin.y);
        item.group = group ? *group : item.own;
    }
    const Rect rect = node.LocalRect(parentRect);
    for (const auto& child : node.Children()) {
        if (child->IsActive() && !child->IsDoomed()) Collect(*child, toWorld, rect, group);
    }
}

WorldPainter::Rank WorldPainter::MakeRank(const Sorting& sorting, float y) {
    const bool goesByHeight = sorting.layer == SortingLayer::Entity && std::isfinite(y);
    return {sorting.layer, sorting.order, goesByHeight ? -y : 0, sequence++};
}

}  // namespace engine
