// Components whose actions an author starts by hand while dressing a scene or trying data out.
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "frame/Prelude.h"

// One row of a skill-renaming list.
struct SkillRenameRule {
    std::string OldSkillID, NewSkillID, NewName;
    std::string OldSpawnID, NewSpawnID;
    std::string OldTemplateID, NewTemplateID;
    bool RenameSpawn = true;
};

// Markers for the objects that data tools work on.
class ShortcutBatchData : public engine::Component {};
class ShortcutCheckData : public engine::Component {};
class ShortcutReplaceData : public engine::Component {};
class Pool {};

class ShortcutReSetData : public engine::Component {
public:
    // Turns the current save record into a new game.
    void OnInit2();
};

// Lets things bounce away as dropped loot would.
class ShortcutTestAnim : public engine::Component {
public:
    std::vector<Ref<Node>> Items;

    void Bind(engine::Binder& bind) override { bind("Items", Items); }
    void OnStart();
    void OnReset();

private:
    static void Hop(Ref<Node> item, Vec2 offset, int hopsLeft);
};

// Remembers the tints of the ground layers, and gives them back.
class ShortcutTestReplaceTileColor : public engine::Component {
public:
    std::vector<Ref<engine::Drawable>> tilemaps;
    std::vector<engine::Color> Color;

    void Bind(engine::Binder& bind) override;
    void OnInit();
    void OnInit2();
};

// Gives a tree a random look.
class ShortcutTree : public engine::Component {
public:
    Ref<engine::SpriteRenderer> render;
    std::vector<const Sprite*> sprites;

    void Bind(engine::Binder& bind) override;
    void OnStart();
};

// Moves each entry of List2 to where its partner in List stands.
class ShortcutReplaceTree : public engine::Component {
public:
    std::vector<Ref<Node>> List, List2;

    void Bind(engine::Binder& bind) override;
    void OnStart();
};
