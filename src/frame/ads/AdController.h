// Drives the advertisement provider on its object and turns its callbacks into exactly one outcome for each video:
// watched, closed early or failed. The outcome's action always runs on the main thread, after the video has closed.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>

#include "frame/ads/AdProvider.h"

enum class AdPlayStatus { VideoClosed, VideoEnd, PlayFail };

struct AdInfo {
    std::int64_t Id = 0;  // when it was made, in Unix milliseconds
    AdPlayStatus Status = AdPlayStatus::VideoClosed;
    bool IsOver = false;
    std::string PlacementStatus;
    Action Success, Fail, Error;
};

class AdController : public engine::Component, public AdListener {
public:
    inline static Ref<AdController> Instance;
    // The placements are registered.
    inline static bool isloaded = false;

    // Stands in when a failed video has no error action of its own.
    Action PlayFailFun;

    // A video that is still pending is replaced, and its actions never run.
    void ShowAd(Action Success, Action Fail, Action Error);
    void Log(const std::string& message) const;

    void Bind(engine::Binder& bind) override;
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;

    void onAdLoad(const AdEvent& event) override;
    void onAdLoadFail(const AdEvent& event) override;
    void onAdVideoStartEvent(const AdEvent& event) override;
    void onAdVideoEndEvent(const AdEvent& event) override;
    void onAdVideoPlayFail(const AdEvent& event) override;
    void onAdClick(const AdEvent& event) override;
    void onReward(const AdEvent& event) override;
    void onAdVideoClosedEvent(const AdEvent& event) override;

private:
    AdProvider& Provider() const { return *GetNode().Get<AdProvider>(); }
    void InitAdSDK();
    void Init();
    engine::Task Addaut();
    engine::Task ShowAdAsyn(Action Success, Action Fail, Action Error);
    void SetStatus(AdPlayStatus status);
    void SetCurrent(std::optional<AdInfo> ad);
    std::optional<AdInfo> TakeClosed();

    std::string Ad_AppId, Ad_AppKey;
    bool IsLog = false;
    // Every request succeeds at once, without the provider.
    bool IsEditorMode = false;
    std::vector<std::string> PlacementIDs;

    std::mutex mutex;  // guards CurAd against the provider's thread
    std::optional<AdInfo> CurAd;
};
