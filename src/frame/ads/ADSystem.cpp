/*
 * Notes each request with the host, then hands it to AdController with an error action that
 * reports through LC. A duplicate ADSystem destroys its whole node, so the first one stays.
 */
#include "frame/ads/ADSystem.h"

#include "frame/FrameHost.h"
#include "frame/ads/AdController.h"
#include "frame/helpers/LC.h"

void ADSystem::OnCreated() {
    if (IsInitialized()) return GetNode().Destroy();
    Singleton::OnCreated();
    GetNode().KeepAcrossScenes();
}

void ADSystem::LoadAD(Action get, Action skip, const std::string&) {
    FrameHost::Get().NoteAdRequest();
    AdController::Instance->ShowAd(std::move(get), std::move(skip), [] { LC::Error("播放错误，请联系开发者！"); });
}
