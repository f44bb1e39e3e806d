// A running game frame with two bare scenes and a host that the test can steer.
#pragma once

#include <gtest/gtest.h>

#include "engine/resources/Templates.h"
#include "engine/scene/World.h"
#include "frame/FrameHost.h"
#include "frame/GameSystem.h"
#include "frame/SceneDirector.h"
#include "frame/SceneSystem.h"
#include "frame/TimeSystem.h"
#include "frame/audio/AudioSystem.h"
#include "frame/input/ControlSystem.h"
#include "frame/resources/DelayPush.h"
#include "frame/resources/PoolSystem.h"
#include "frame/resources/ResourceSystem.h"
#include "support/TestMain.h"

// Notes the calls that a system receives. The words in events are in call order, each with a
// trailing space, and tests compare the whole string.
class Recorder : public Singleton<Recorder> {
public:
    void Inited() override { events += "Inited "; }
    void Save() override { events += "Save "; }
    void Recycle() override { events += "Recycle "; }
    void VSMove() override { ++steps; }
    void VSUpdate() override { ++frames; }

    std::string events;
    int steps = 0, frames = 0;
};

class BareDirector : public SceneDirector {
public:
    void Init() override {}
    // Starts the game as soon as the scene is ready, so a test begins with steps running.
    void Inited() override { GameSystem::StartGame(); }
    void SaveGame(bool) override { GameSystem::Instance()->Save(); }
};

// Is the fixture and the host at once, so a test steers the systems through its own members.
class Frame : public testing::Test, public FrameHost {
protected:
    Frame() {
        engine::Templates::Register<GameSystem, BareDirector, DelayPush>();
        assets.Write("Scenes/First.xml", R"(<Node><GameSystem name="Game"/><BareDirector name="Director"/></Node>)");
        assets.Write("Scenes/Load.xml", "<Node/>");
        assets.Write("Spark.xml", R"(<DelayPush path="Spark" time="0.5"/>)");
        assets.Write("Stone.xml", "<Node/>");
        assets.Write("Audio/UI/按键.ogg", "");
        engine::Resources::SetRoot(assets.path);
        // The host must be connected before the scene loads, because the systems are created
        // through CreateSystems. This happens inside the constructor, where virtual calls reach
        // Frame's versions and not those of a derived fixture.
        Connect(this);
        engine::World::LoadScene("First");
        // Lets the scene come up without any game time passing.
        world.Step(0);
    }
    ~Frame() override { Connect(nullptr); }

    void CreateSystems(GameSystem& game) override {
        game.InitSystem<ResourceSystem>();
        game.InitSystem<PoolSystem>();
        game.InitSystem<AudioSystem>();
        game.InitSystem<SceneSystem>();
        game.InitSystem<TimeSystem>();
        game.InitSystem<ControlSystem>();
        game.InitSystem<Recorder>();
    }
    Settings PlayerSettings() const override { return settings; }
    void RequestSave() override { Recorder::Instance()->events += "write "; }
    void ShowInfoTip(const std::string& info) override { infoTips.push_back(info); }

    // Fifty ticks make one second.
    void Tick(int count) {
        while (count-- > 0) world.Step(0.02f);
    }
    // The action refers to the counter, which must outlive it.
    Action Count(int& counter) {
        return Action::Unowned([&counter] { ++counter; });
    }

    Settings settings;
    std::vector<std::string> infoTips;
    TempFolder assets;
    // Declared last, so it is destroyed before the asset folder and the settings.
    engine::World world;
};
