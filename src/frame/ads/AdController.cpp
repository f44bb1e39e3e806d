/*
 * Carries one video at a time from request to outcome through CurAd. ShowAd starts a coroutine
 * that stores the request and asks the provider to show it; the callbacks, perhaps on another
 * thread, only mark the stored record under the mutex. OnFrame takes the record out once it is
 * marked closed and runs the matching action. Start-up sets the privacy switch, initialises and
 * subscribes, then registers the placements in the background.
 */
#include "frame/ads/AdController.h"

#include "engine/core/Time.h"
#include "frame/FrameHost.h"
#include "frame/helpers/LC.h"

namespace {
constexpr float RegistrationSeconds = 1.5f;
}

void AdController::Bind(engine::Binder& bind) {
    bind("Ad_AppId", Ad_AppId);
    bind("Ad_AppKey", Ad_AppKey);
    bind("IsLog", IsLog);
    bind("IsEditorMode", IsEditorMode);
    bind("PlacementIDs", PlacementIDs);
}

void AdController::OnCreated() {
    if (Instance) return DestroyComponent();
    Instance = this;
    // The flag is static, so a new controller has to reset it before Addaut tests it.
    isloaded = false;
}

void AdController::OnStarted() {
    if (IsEditorMode) return;
    InitAdSDK();
    Init();
}

void AdController::Log(const std::string& message) const {
    if (IsLog) LC::Error(message);
}

void AdController::InitAdSDK() {
    try {
        // Set before Initialise; if it throws, the error is logged and start-up goes on.
        Provider().SetPrivacySwitch(FrameHost::Get().PlayerSettings().HasRequestedAd);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("调用 Android 原生方法失败: ") + error.what());
    }
}

void AdController::Init() {
    Log("广告SDK对接:appId[" + Ad_AppId + "]");
    Provider().EnableDebugLog();
    Provider().Initialise(Ad_AppId, Ad_AppKey);
    // Subscribed before registration begins, because a provider may report loaded placements from
    // inside RegisterPlacements, as the offline one does.
    Provider().Subscribe(*this);
    StartTask(Addaut());
}

engine::Task AdController::Addaut() {
    while (!isloaded) {
        // The pause comes before every attempt, the first included. A failed one is logged and
        // tried again 1.5 seconds later, without limit.
        co_await engine::Seconds{RegistrationSeconds};
        try {
            Provider().RegisterPlacements(PlacementIDs);
            isloaded = true;
        } catch (const std::exception& error) {
            Log(error.what());
        }
    }
}

void AdController::ShowAd(Action Success, Action Fail, Action Error) {
    StartTask(ShowAdAsyn(std::move(Success), std::move(Fail), std::move(Error)));
}

engine::Task AdController::ShowAdAsyn(Action Success, Action Fail, Action Error) {
    // Puts off every outcome, even the immediate one in editor mode, until ShowAd has returned to
    // its caller.
    co_await engine::NextFrame{};
    if (IsEditorMode) {
        Log("编辑器模式下,直接判断广告完成!");
        Success();
        co_return;
    }
    try {
        Log("展示广告");
        if (PlacementIDs.empty()) throw std::runtime_error("no placement is set");
        const std::string& placement = PlacementIDs.front();
        // Stored before Show, so that a callback made during that call finds its record. The
        // actions are copied, not moved, because the handler below still needs Error.
        SetCurrent(AdInfo{.Id = engine::Time::UnixMilliseconds(),
                          .PlacementStatus = Provider().Status(placement),
                          .Success = Success,
                          .Fail = Fail,
                          .Error = Error});
        Provider().Show(placement);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("展示广告失败!") + error.what());
        // Emptied before Error runs, so that OnFrame cannot deliver a second outcome for the same
        // request.
        SetCurrent(std::nullopt);
        Error();
    }
}

void AdController::OnFrame() {
    // By now the record is out of CurAd and the lock released, so an action can ask for another
    // video without blocking, and none runs twice.
    const std::optional<AdInfo> ad = TakeClosed();
    if (!ad) return;
    switch (ad->Status) {
        case AdPlayStatus::VideoEnd: return ad->Success();
        case AdPlayStatus::VideoClosed: return ad->Fail();
        case AdPlayStatus::PlayFail: return (ad->Error ? ad->Error : PlayFailFun)();
    }
}

void AdController::SetCurrent(std::optional<AdInfo> ad) {
    const std::scoped_lock lock(mutex);
    CurAd = std::move(ad);
}

std::optional<AdInfo> AdController::TakeClosed() {
    const std::scoped_lock lock(mutex);
    return CurAd && CurAd->IsOver ? std::exchange(CurAd, std::nullopt) : std::nullopt;
}

void AdController::SetStatus(AdPlayStatus status) {
    const std::scoped_lock lock(mutex);
    // The last status before closing wins. With no record, as after the outcome was taken, a late
    // callback changes nothing.
    if (CurAd) CurAd->Status = status;
}

void AdController::onAdLoad(const AdEvent& event) {
    Log("Developer 广告加载成功:" + event.placement);
    Log(event.info);
}

void AdController::onAdLoadFail(const AdEvent& event) {
    Log("Developer 广告加载失败 :" + event.placement + "--erg.code:" + event.code + "--msg:" + event.message);
}

void AdController::onAdVideoStartEvent(const AdEvent& event) {
    Log("Developer 广告展示的回调->" + event.info);
}

void AdController::onAdVideoEndEvent(const AdEvent& event) {
    Log("Developer 广告播放结束->" + event.info);
    SetStatus(AdPlayStatus::VideoEnd);
}

void AdController::onAdVideoPlayFail(const AdEvent& event) {
    Log("Developer 广告视频播放失败");
    Log(event.message);
    SetStatus(AdPlayStatus::PlayFail);
}

void AdController::onAdClick(const AdEvent& event) {
    Log("Developer 广告被点击:" + event.placement);
}

void AdController::onReward(const AdEvent& event) {
    Log("Developer 广告激励回调->" + event.info);
    // Same status as the end event, so either callback alone is enough for the video to count as
    // watched.
    SetStatus(AdPlayStatus::VideoEnd);
}

void AdController::onAdVideoClosedEvent(const AdEvent& event) {
    Log("Developer 广告被关闭->" + event.info);
    const std::scoped_lock lock(mutex);
    // Only marks the record; the action waits for OnFrame. If neither an end nor a failure came
    // first, Status still has its default VideoClosed and Fail is chosen.
    if (CurAd) CurAd->IsOver = true;
}
