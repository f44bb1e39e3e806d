// The heart of the game, on an object that outlives every scene. It creates the game systems, relays the engine's
// ticks and frames to them as lifecycle events, and counts the game steps in which battles advance.
#pragma once

#include "frame/EventTable.h"
#include "frame/Singleton.h"

BOOST_DEFINE_ENUM_CLASS(GameEventType, Init, Inited, InitComplete, Refresh, VSUpdate, VSFixedUpdate, VSLateUpdate,
                        VSMove, VSMoveUpdate, Recycle, RecyclePlayer, Save)

class GameSystem : public Singleton<GameSystem> {
public:
    // Game steps in one game second.
    static constexpr int GameVSFramesPerSecond = 50;
    // Game steps run only while this is set. A scene change leaves it as it is.
    inline static bool IscGameStart = false;

    static void AddEvent(GameEventType Type, Action action);
    static void RunEvent(GameEventType Type);

    template <class T>
    void InitSystem() {
        if (!T::IsInitialized()) GetNode().Add<T>();
        T::InitEvent();
    }

    // Applies the player's display settings.
    static void InitSet();

    // Game steps to a fixed tick; 0 freezes the clock.
    static float GameSpeed() { return Instance()->_gameSpeed; }
    static void SetGameSpeed(float SpeedUp) { Instance()->_gameSpeed = SpeedUp; }
    // Game steps since the scene started.
    static float GameVSIndex() { return Instance()->gameVSIndex; }
    static void StartGame() { IscGameStart = true; }
    static void StopGame() { IscGameStart = false; }
    // True, and the stamp moves to now, once `seconds` game seconds have passed since the stamp `index`.
    static bool GetTimeReady(float& index, float seconds);

    void Init() override;
    void Inited() override;
    void InitComplete() override;
    void Recycle() override;
    void Save() override;
    void RecyclePlayer() override;

    void OnCreated() override;
    void OnStarted() override;
    void OnFixedTick() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    static constexpr std::array SetVsync{1, 0, 0, 0};
    static constexpr std::array SetFrameRates{-1, 30, 60, 90};

    float _gameSpeed = 1;
    float gameVSIndex = 0;
    float gameVStimeNow = 0;  // steps already dispatched
    EventTable<GameEventType> Events;
};
