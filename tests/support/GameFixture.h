// A fixture that starts the real game without a display, on a new save, and plays it through playtest's driver.
// Set GOURDBOUND_SHOTS to a folder to keep the pictures that a test takes with Shot.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "data/GlobalCache.h"
#include "data/monster/SaveEntity.h"
#include "data/player/PlayerSystem.h"
#include "engine/platform/Screen.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextLayout.h"
#include "playtest/Driver.h"

class GameFixture : public testing::Test {
protected:
    explicit GameFixture(int width = 1920, int height = 1080) : game(Prepare(width, height)) {
        game.Wait(SceneSettles);
        Record().NewGame(false);
        Record().IsInit = true;
        GlobalCache::NewLevel();
    }

    static GlobalCacheData& Record() { return GlobalCache::Data(); }

    // Joins the party, or the box once that is full. It is nothing special: no talents and middling individual values.
    static SaveEntityPtr AddMonster(const std::string& species, int level = SaveEntity::FirstLevel) {
        const SaveEntityPtr monster = SaveEntity::New(species, level);
        monster->SetTalents({});
        for (const DataEntityType stat : EntityStats) monster->SetIndData(stat, 8);
        monster->InitData();
        Record().AddEntity(monster);
        return monster;
    }

    static void AddItem(const std::string& id, int number) { PlayerSystem::AddItem(SaveItem::New(id, number)); }

    // An action that counts how often it has run.
    static Action Counting(int& count) {
        return Action::Unowned([&count] { ++count; });
    }

    // The driver's steps, for a part of a visible text.
    static std::string Quoted(std::string_view text) { return fmt::format("\"{}\"", text); }
    void TapText(std::string_view text) { game.Tap(Quoted(text)); }
    bool Shows(std::string_view text) const { return game.IsVisible(Quoted(text)); }
    void ExpectText(std::string_view text) const { game.Expect(Quoted(text)); }
    void ExpectNoText(std::string_view text) const { game.ExpectAbsent(Quoted(text)); }

    void Shot(const std::string& name) {
        game.Wait(PopInSettles);
        game.Shot(fmt::format("{}-{}.png", name, engine::Screen::Width()));
    }

    // The shown texts that had to shrink below what a player can read to fit their boxes, each with the size of its
    // smallest letter in pixels of the 1920x1080 reference.
    static std::vector<std::string> UnreadableTexts() {
        engine::Canvas::Survey();  // lays the screens out as the next frame would
        const float pixel = std::min(engine::Screen::Width() / 1920.0f, engine::Screen::Height() / 1080.0f);
        std::vector<std::string> unreadable;
        for (const Ref<engine::Text>& text : engine::World::FindAll<engine::Text>()) {
            const auto& glyphs = text->Lines().Glyphs();
            if (glyphs.empty()) continue;
            const float least =
                std::ranges::min(glyphs, {}, [](const auto& glyph) { return glyph.letter.size; }).letter.size;
            const float size = least * text->GetNode().WorldScale().y / pixel;
            if (size < LeastReadableText) unreadable.push_back(fmt::format("{} ({:.1f})", text->PlainText(), size));
        }
        return unreadable;
    }

    playtest::Driver game;

private:
    static constexpr float SceneSettles = 1, PopInSettles = 0.4f;
    // The smallest text of the look is 26 pixels; a shade below it is rounding.
    static constexpr float LeastReadableText = 25.5f;

    static playtest::Driver::Options Prepare(int width, int height) {
        GlobalCache::Reset();
        const char* shots = std::getenv("GOURDBOUND_SHOTS");
        return {.width = width, .height = height, .shotFolder = shots ? shots : ""};
    }
};
