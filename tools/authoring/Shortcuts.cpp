/*
 * Implements small scene actions that work on the nodes and drawables bound to each component:
 * hopping items, restoring tints, randomising trees and copying positions. Each component acts on
 * its own, and paired lists are walked only as far as the shorter one.
 */
#include "authoring/Shortcuts.h"

#include "data/GlobalCache.h"
#include "frame/helpers/MathAim.h"
#include "frame/helpers/Mathc.h"

void ShortcutReSetData::OnInit2() {
    GlobalCache::Data().NewGame(false);
}

void ShortcutTestAnim::OnStart() {
    constexpr int hops = 3;
    for (const Ref<Node>& item : Items) Hop(item, Mathc::Random(Vec2(-1, -1.5f), Vec2(1, 0.5f)), hops);
}

// Chains the hops through the completion callback, each half as long as the one before. Three hops
// from an offset of 1 cover 1 + 0.5 + 0.25 = 1.75.
void ShortcutTestAnim::Hop(Ref<Node> item, Vec2 offset, int hopsLeft) {
    if (hopsLeft == 0) return;
    constexpr float seconds = 0.3f;
    constexpr float height = 0.35f;  // the curve's middle point is raised by twice this
    MathAim::AnimBezierCurve(item, item->Position(), item->Position() + offset, seconds, height)
        .OnComplete({item, [=] { Hop(item, offset / 2.0f, hopsLeft - 1); }});
}

void ShortcutTestAnim::OnReset() {
    // Returns items to their parent's origin, not to where they stood before hopping.
    for (const Ref<Node>& item : Items) item->SetLocalPosition({0, 0});
}

void ShortcutTestReplaceTileColor::Bind(engine::Binder& bind) {
    bind("tilemaps", tilemaps);
    bind("Color", Color);
}

void ShortcutTestReplaceTileColor::OnInit() {
    // Keeps a second run from appending to the old tints, which would break the pairing by index.
    Color.clear();
    for (const auto& tilemap : tilemaps) Color.push_back(tilemap->Tint());
}

void ShortcutTestReplaceTileColor::OnInit2() {
    for (size_t i = 0; i < std::min(tilemaps.size(), Color.size()); ++i) tilemaps[i]->SetTint(Color[i]);
}

void ShortcutTree::Bind(engine::Binder& bind) {
    bind.Optional("render", render);
    bind("sprites", sprites);
}

void ShortcutTree::OnStart() {
    // The binding is optional, so the node's own renderer steps in.
    if (!render) render = GetNode().Get<engine::SpriteRenderer>();
    render->SetSprite(Mathc::Random(sprites));
    render->SetFlipX(Mathc::RandomMax(0, 2) > 1);
}

void ShortcutReplaceTree::Bind(engine::Binder& bind) {
    bind("List", List);
    bind("List2", List2);
}

void ShortcutReplaceTree::OnStart() {
    for (size_t i = 0; i < std::min(List.size(), List2.size()); ++i) List2[i]->SetPosition(List[i]->Position());
}
