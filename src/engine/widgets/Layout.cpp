/*
 * Lays out a node tree in two passes, the whole of x and then the whole of y, because a height can
 * depend on a width, as with a grid that counts its columns. In each pass Settle works from the
 * top down: a node takes its length, its widgets arrange the children, each shown child settles in
 * turn, and OnArranged runs once those are done. Lengths that fit content are found the other way,
 * by asking the children through FittedLengthOf while the parent is being measured. Groups share
 * item selection, padding and placement, and differ in how they choose lengths and starts.
 */
#include "engine/widgets/Layout.h"

#include <numeric>

namespace engine {
namespace {

bool IsShown(const Node& node) {
    return node.IsActive() && !node.IsDoomed();
}

bool IsAnchoredAcross(const Node& node, int axis) {
    return node.AnchorMin()[axis] != node.AnchorMax()[axis];
}

// Layout asks this of children in every frame. Nothing derives from LayoutItem, so comparing the class answers
// sooner than a cast that fails on every other component.
const LayoutItem* ItemSettings(const Node& node) {
    for (const auto& owned : node.Components()) {
        const Component& component = *owned;
        if (typeid(component) == typeid(LayoutItem)) return static_cast<const LayoutItem*>(&component);
    }
    return nullptr;
}

// A child that fills its parent is a background, not an item.
bool IsItem(const Node& node) {
    if (!IsShown(node) || (IsAnchoredAcross(node, 0) && IsAnchoredAcross(node, 1))) return false;
    const LayoutItem* item = ItemSettings(node);
    return !item || !item->ignore;
}

// The first widget that gives a length decides; the answers of later ones are not asked for.
std::optional<float> FittedLengthOf(const Node& node, int axis) {
    std::optional<float> length;
    ForEachWidget(node, [&](Component&, Widget& widget) {
        if (!length) length = widget.FittedLength(axis);
    });
    return length;
}

// The length that a node asks for. One that follows its parent asks for nothing.
float WantedLength(const Node& node, int axis) {
    return FittedLengthOf(node, axis).value_or(IsAnchoredAcross(node, axis) ? 0 : node.SizeDelta()[axis]);
}

// On an axis where the anchors differ, the size is the anchors' span plus the delta, so only the
// difference is added. With a span of 300 and a delta of -20 the size is 280; asking for 200 gives
// a delta of -20 + 200 - 280 = -100, and 300 - 100 is 200.
void SetLength(Node& node, int axis, float length) {
    Vec2 delta = node.SizeDelta();
    delta[axis] = IsAnchoredAcross(node, axis) ? delta[axis] + length - node.Size()[axis] : length;
    node.SetSizeDelta(delta);
}

// Whether the node's first group is on.
bool HasGroup(const Node& node) {
    for (const auto& component : node.Components()) {
        const Widget* widget = component->AsWidget();
        if (widget && widget->PlacesItems()) return component->IsEnabled();
    }
    return false;
}

// A parent group has already set an item's length through Place, so fitting it again here would
// undo a stretch, a share or a squeeze. Children that the group skips, such as ignored ones, still
// fit themselves.
void Settle(Node& node, int axis, bool isSizedByParent) {
    if (!isSizedByParent) {
        if (const auto length = FittedLengthOf(node, axis)) SetLength(node, axis, *length);
    }
    if (node.Children().empty()) return;
    ForEachWidget(node, [axis](Component&, Widget& widget) { widget.Arrange(axis); });
    const bool sizesItems = HasGroup(node);
    for (const auto& child : node.Children()) {
        if (IsShown(*child)) Settle(*child, axis, sizesItems && IsItem(*child));
    }
    // This comes after the children have settled, so a widget that limits its content, like
    // ScrollView, sees the final sizes.
    ForEachWidget(node, [axis](Component&, Widget& widget) { widget.OnArranged(axis); });
}

// Three items of 90 in total with a gap of 10 take 110. The zero case is needed because count - 1
// would wrap around in an unsigned type.
float WithGaps(float total, size_t count, float gap) {
    return count == 0 ? 0 : total + gap * static_cast<float>(count - 1);
}

}  // namespace

// Climbs for as long as the node is an item of an enabled group, then settles everything from
// there down. Starting at the item itself would refit it and lose the length that its group chose.
void Layout::Rebuild(Ref<Node> node) {
    // An item's size is for the group around it to say.
    if (node->Parent() && HasGroup(*node->Parent()) && IsItem(*node)) return Rebuild(node->Parent());
    for (const int axis : {0, 1}) Settle(*node, axis, false);
}

float Layout::LengthOf(const Node& node, int axis) {
    return WantedLength(node, axis);
}

void LayoutItem::Bind(Binder& bind) {
    bind("flexible", flexible);
    bind("ignore", ignore);
}

void LayoutGroup::Bind(Binder& bind) {
    bind("spacing", spacing);
    bind("padding", padding);
    bind("align", align);
    fit.Bind(bind);
}

// Empty when the group's size isn't meant to follow its content on this axis, so the node keeps
// its own length.
std::optional<float> LayoutGroup::FittedLength(int axis) {
    if (!fit.Covers(axis)) return std::nullopt;
    return fit.Limit(axis, ContentLength(axis) + Padding(axis));
}

std::vector<Node*> LayoutGroup::Items() const {
    std::vector<Node*> items;
    for (const auto& child : GetNode().Children()) {
        if (IsItem(*child)) items.push_back(child.get());
    }
    return items;
}

float LayoutGroup::Padding(int axis) const {
    return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
}

float LayoutGroup::Room(int axis) const {
    return GetNode().Size()[axis] - Padding(axis);
}

// The start is counted from the left or the top, while align.fraction.y counts from the bottom up,
// hence the 1 - fraction. With a top padding of 10, 40 to spare and a fraction of 0.5 it is 30.
// Content longer than the room makes the spare length negative and, when centred, sticks out
// equally at both ends.
float LayoutGroup::AlignedStart(int axis, float length) const {
    const float spare = Room(axis) - length;
    return axis == 0 ? padding.left + spare * align.fraction.x : padding.top + spare * (1 - align.fraction.y);
}

void LayoutGroup::Place(Node& item, int axis, float start, float length) const {
    SetLength(item, axis, length);
    const Rect rect = GetNode().LocalRect();
    // Local y points up but start counts down from the top. In a rect from -100 to 100, a start of
    // 10 and a length of 30 give a low edge of 60, and a pivot of 0.5 puts the position at 75.
    const float lowEdge = axis == 0 ? rect.x + start : rect.Max().y - start - length;
    Vec2 position = item.LocalPosition();
    position[axis] = lowEdge + length * item.Pivot()[axis];
    item.SetLocalPosition(position);
}

void LineLayout::Bind(Binder& bind) {
    LayoutGroup::Bind(bind);
    bind("stretch", stretch);
    bind("expand", expand);
}

// Along the main axis lengths add up with their gaps; across it the longest counts. With stretch,
// items fitted to 80 and 120 beside an unfitted one of 200 give 120, and 200 only counts if
// nothing is fitted.
float LineLayout::ContentLength(int axis) const {
    const std::vector<Node*> items = Items();
    float total = 0, longest = 0;
    std::optional<float> longestFitted;
    for (const Node* item : items) {
        const auto fitted = FittedLengthOf(*item, axis);
        const float length = fitted ? *fitted : WantedLength(*item, axis);
        total += length;
        longest = std::max(longest, length);
        if (fitted) longestFitted = std::max(longestFitted.value_or(0), length);
    }
    if (axis == mainAxis) return WithGaps(total, items.size(), spacing[axis]);
    // A stretched item only has the length that it was given last time, which must not keep the group from shrinking.
    return stretch ? longestFitted.value_or(longest) : longest;
}

// A group that fits its content has no spare room to hand out, so its items keep their own
// lengths. Otherwise a positive flexible value comes before the share of 1 that expand or
// stretched anchors give.
float LineLayout::ShareOf(const Node& item) const {
    if (fit.Covers(mainAxis)) return 0;
    const LayoutItem* settings = ItemSettings(item);
    if (settings && settings->flexible > 0) return settings->flexible;
    return expand || IsAnchoredAcross(item, mainAxis) ? 1 : 0;
}

// Flexible items share what the others leave; where nothing is left, the items that fit their content give way.
std::vector<float> LineLayout::LengthsAlong(const std::vector<Node*>& items) const {
    struct Claim {
        float length, share;
        bool givesWay;
    };
    std::vector<Claim> claims;
    // In a room of 300 with gaps of 10, a fitted item of 100 and two flexible ones with shares 1
    // and 3 leave 300 - 20 - 100 = 180, which is split into 45 and 135.
    float spare = Room(mainAxis) - WithGaps(0, items.size(), spacing[mainAxis]), shares = 0, yielding = 0;
    for (const Node* item : items) {
        const float share = ShareOf(*item);
        const auto fitted = share > 0 ? std::nullopt : FittedLengthOf(*item, mainAxis);
        claims.push_back({share > 0 ? 0 : fitted ? *fitted : WantedLength(*item, mainAxis), share, fitted.has_value()});
        spare -= claims.back().length;
        shares += share;
        yielding += fitted.value_or(0);
    }
    // Fitted items shrink by one common factor: 150 and 50 beside a fixed 40 in a room of 200 miss
    // 40, so the factor is 1 - 40 / 200 = 0.8 and they become 120 and 40. If they can't absorb the
    // whole shortage, nothing shrinks and the line overflows; that condition also keeps the factor
    // positive and the divisor above zero.
    const float squeeze = spare < 0 && yielding > -spare ? 1 + spare / yielding : 1;
    std::vector<float> lengths;
    for (const auto& [length, share, givesWay] : claims) {
        lengths.push_back(share > 0 ? std::max(spare, 0.0f) * share / shares : length * (givesWay ? squeeze : 1));
    }
    return lengths;
}

void LineLayout::Arrange(int axis) {
    axis == mainAxis ? ArrangeAlong() : ArrangeAcross();
}

void LineLayout::ArrangeAlong() {
    const std::vector<Node*> items = Items();
    const std::vector<float> lengths = LengthsAlong(items);
    const float total = std::accumulate(lengths.begin(), lengths.end(), 0.0f);
    float start = AlignedStart(mainAxis, WithGaps(total, items.size(), spacing[mainAxis]));
    for (size_t i = 0; i < items.size(); ++i) {
        Place(*items[i], mainAxis, start, lengths[i]);
        start += lengths[i] + spacing[mainAxis];
    }
}

void LineLayout::ArrangeAcross() {
    const int axis = 1 - mainAxis;
    const float room = Room(axis);
    for (Node* item : Items()) {
        float length = room;
        if (!stretch && !IsAnchoredAcross(*item, axis)) {
            const auto fitted = FittedLengthOf(*item, axis);
            // A fitted item is cut to the room, unless there is no room at all, as in a node
            // without a size yet; then it keeps its fitted length instead of collapsing.
            length = !fitted ? item->SizeDelta()[axis] : room > 0 ? std::min(*fitted, room) : *fitted;
        }
        Place(*item, axis, AlignedStart(axis, length), length);
    }
}

void Grid::Bind(Binder& bind) {
    LayoutGroup::Bind(bind);
    bind("cell", cell);
    bind("columns", columns);
}

float Grid::CellLength(int axis) const {
    if (cell[axis] > 0) return cell[axis];
    const std::vector<Node*> items = Items();
    return items.empty() ? 0 : WantedLength(*items.front(), axis);
}

int Grid::Columns() const {
    if (columns > 0) return columns;
    // A pitch of at least 1 avoids dividing by zero when cell and spacing are both 0.
    const float pitch = std::max(CellLength(0) + spacing.x, 1.0f);
    // One spacing is added because n columns have only n - 1 gaps: cells of 100 with gaps of 10 in
    // a room of 320 give 330 / 110 = 3. The 0.01 keeps a rounding error from losing a column that
    // just fits, and the minimum of 1 keeps callers from dividing by zero.
    return std::max(1, static_cast<int>((Room(0) + spacing.x + 0.01f) / pitch));
}

float Grid::ContentLength(int axis) const {
    const size_t count = Items().size(), perRow = Columns();
    // Rows round up: 7 items in 3 columns need (7 + 2) / 3 = 3 rows.
    const size_t cells = axis == 0 ? std::min(count, perRow) : (count + perRow - 1) / perRow;
    return WithGaps(CellLength(axis) * static_cast<float>(cells), cells, spacing[axis]);
}

void Grid::Arrange(int axis) {
    const int perRow = Columns();
    const float length = CellLength(axis), start = AlignedStart(axis, ContentLength(axis));
    int index = 0;
    for (Node* item : Items()) {
        // Items fill row by row: with 3 per row, index 5 lands in column 2 of row 1. The block is
        // aligned as a whole, so a short last row begins at the same edge as the others.
        const int step = axis == 0 ? index % perRow : index / perRow;
        Place(*item, axis, start + static_cast<float>(step) * (length + spacing[axis]), length);
        ++index;
    }
}

}  // namespace engine
