// The node screen of RoadTest's tiny map, with a starter and an empty bag, and the steps that the tests of the bag, the
// store, the events, the phone, the arena and the realm share.
#pragma once

#include "data/DataSystem.h"
#include "data/GlobalCache.h"
#include "data/monster/SaveEntity.h"
#include "data/player/PlayerSystem.h"
#include "data/save/ESaveSystem.h"
#include "world/RoadTest.h"
#include "world/level/UIFormLevel.h"

class EconomyTest : public RoadTest {
protected:
    EconomyTest() {
        SetOut();
        Record().Items.clear();
    }

    static GlobalCacheData& Record() { return GlobalCache::Data(); }
    static int Held(const std::string& id) { return PlayerSystem::GetItemNumber(id); }
    // In stacks of at most 999, as the bag keeps them.
    static void Give(const std::string& id, int number) {
        for (; number > 0; number -= 999) PlayerSystem::AddItem(SaveItem::New(id, std::min(number, 999)));
    }

    void AddStage(LevelType type, const std::string& name) {
        map->ItemEvents.push_back({.ID = name, .Name = name, .Type = type, .Values = {name}});
        map->Items.front().Values.push_back(name);
        Screen().Init();
    }

    void TapText(const std::string& text) { game->Tap('"' + text + '"'); }
    void ExpectText(const std::string& text) { game->Expect('"' + text + '"'); }
    void Dismiss(const std::string& message) {
        ExpectText(message);
        game->Tap("UITipHint.ButtonClose");
    }
    void TakeAward() { game->Tap("UITipAward.ButtonClose"); }
    void WatchAd() {
        game->Until("AdInterlude");
        game->Until("AdInterlude.ButtonClaim");
        game->Tap("AdInterlude.ButtonClaim");
        game->Wait(1);
    }

    // Keeps only what has been saved so far, as a power cut would. Quitting would save everything.
    static void LoseUnsaved() {
        ESaveSystem::Drain();
        Record() = {};
        ESaveSystem::Load();
    }
};
