/*
 * Each frame this walks the scene tree and then the persistent one, turns the running renderers
 * into items, and sorts them before anything is drawn. Entries point into the item list by index:
 * a sorting group is one entry over a run of items, any other renderer an entry over a single one.
 * The light is gathered on the same walk, so drawing has to wait until both trees are done.
 * Whatever hangs below a canvas is left out.
 */
#include "engine/render/WorldPainter.h"

#include <bit>
#include <optional>
#include <unordered_map>

#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"

namespace engine {
namespace {

constexpr float DebugLinePixels = 2;

enum class Role { None, Group, Light, Canvas };

// What a component that is not a renderer means to the walk. Remembered by class, since casting every component in
// every frame would cost more than drawing it.
Role RoleOf(const Component& component) {
    static std::unordered_map<const std::type_info*, Role> known;
    const auto [entry, isNew] = known.try_emplace(&typeid(component), Role::None);
    if (!isNew) return entry->second;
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
    entries.clear();
    light = Color::White();
    sequence = 0;
    // Ranks that are otherwise equal fall back to the place in the walk, so the persistent tree,
    // coming second, is painted over the scene.
    Collect(World::SceneRoot(), {}, {}, false);
    Collect(World::PersistentRoot(), {}, {}, false);
    std::ranges::sort(entries, {}, &Entry::rank);

    const Affine view = camera->View();
    for (const Entry& entry : entries) {
        for (const Item& item : std::span(items).subspan(entry.firstItem, entry.itemCount)) {
            item.renderer->Draw(list, view * item.toWorld, item.renderer->IsUnlit() ? Color::White() : light);
        }
    }
    for (const DebugDraw::Segment& segment : DebugDraw::Segments()) {
        list.Line({}, view.Point(segment.from), view.Point(segment.to), DebugLinePixels, segment.color);
    }
}

void WorldPainter::Collect(const Node& node, const Affine& parentToWorld, const Rect& parentRect, bool isGrouped) {
    const Affine toWorld = parentToWorld * node.LocalTransform(parentRect);
    const auto firstItem = static_cast<std::uint32_t>(items.size());
    std::optional<Rank> group;
    for (const auto& component : node.Components()) {
        if (const Renderer* renderer = component->AsRenderer()) {
            if (component->IsRunning() && !component->IsDoomed() && !renderer->IsBlank())
                items.push_back({{}, renderer, toWorld});
            continue;
        }
        const Role role = RoleOf(*component);
        // A canvas, running or not, drops the renderers already taken from this node and ends the
        // walk here, before any child is visited.
        if (role == Role::Canvas) return items.resize(firstItem);
        if (!component->IsRunning() || component->IsDoomed()) continue;
        // The last running light on the walk wins, also for renderers met before it.
        if (role == Role::Light) light = static_cast<const GlobalLight&>(*component).Tint().WithAlpha(1);
        if (role == Role::Group && !isGrouped && !group) {
            group = MakeRank(static_cast<const SortingGroup&>(*component).GetSorting(), toWorld.origin.y);
        }
    }
    isGrouped = isGrouped || group;
    // Ranks wait until all components have been seen, because the sorting group may come after the
    // renderers it holds. Inside a group height counts for nothing: layer, order and place in the
    // walk decide.
    for (std::uint32_t index = firstItem; index < items.size(); ++index) {
        Item& item = items[index];
        item.rank = MakeRank(item.renderer->GetSorting(), isGrouped ? 0 : toWorld.origin.y);
        if (!isGrouped) entries.push_back({item.rank, index, 1});
    }
    const Rect rect = node.LocalRect(parentRect);
    for (const auto& child : node.Children()) {
        if (child->IsActive() && !child->IsDoomed()) Collect(*child, toWorld, rect, isGrouped);
    }
    if (!group) return;
    // The walk only appends, so what this node and its descendants added lies in one unbroken run.
    // Sorting inside that run leaves the indices in other entries valid.
    const auto count = static_cast<std::uint32_t>(items.size()) - firstItem;
    std::ranges::sort(std::span(items).subspan(firstItem, count), {}, &Item::rank);
    entries.push_back({*group, firstItem, count});
}

// The layer, then the order, then the depth, then the place in the walk.
WorldPainter::Rank WorldPainter::MakeRank(const Sorting& sorting, float y) {
    const bool goesByHeight = sorting.layer == SortingLayer::Entity && std::isfinite(y);
    // Flipping the sign bit of an int, and of a positive float, or every bit of a negative one, keeps their order
    // among unsigned numbers; adding 0 makes -0 the same as 0.
    const auto order = std::bit_cast<std::uint32_t>(sorting.order) ^ 0x80000000u;
    const auto depth = std::bit_cast<std::uint32_t>((goesByHeight ? -y : 0) + 0.0f);
    // For heights 2 and 1 the depths are -2 and -1, with bits 0xC0000000 and 0xBF800000, which
    // invert to 0x3FFFFFFF and 0x407FFFFF: the higher one sorts first and is painted behind.
    const std::uint32_t sortableDepth = depth & 0x80000000u ? ~depth : depth | 0x80000000u;
    return {static_cast<std::uint64_t>(sorting.layer) << 32 | order,
            static_cast<std::uint64_t>(sortableDepth) << 32 | sequence++};
}

}  // namespace engine
