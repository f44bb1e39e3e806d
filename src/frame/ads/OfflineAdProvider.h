// Stands in for an advertisement service without any network: a short interlude with a countdown, which earns the
// reward if it is watched to the end and none if it is closed early.
#pragma once

#include "frame/ads/AdProvider.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// The interlude's screen.
class AdInterlude : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;
    void Play(Action watched, Action closed);
    void OnFrame() override;

private:
    void Refresh();

    float Seconds = 5;
    Ref<engine::Text> TextCountdown;
    Ref<engine::Image> ImageProgress;
    Ref<engine::Button> ButtonSkip, ButtonClaim;

    float remaining = 0;
    Action onWatched;
};

class OfflineAdProvider : public AdProvider {
public:
    // Nothing leaves the device, so there is nothing to allow, log or sign in to.
    void SetPrivacySwitch(bool) override {}
    void EnableDebugLog() override {}
    void Initialise(const std::string&, const std::string&) override {}

    void Subscribe(AdListener& subscriber) override { listener = &subscriber; }
    void RegisterPlacements(const std::vector<std::string>& placements) override;
    std::string Status(const std::string& placement) const override;
    void Show(const std::string& placement) override;

private:
    AdListener* listener = nullptr;
    Ref<Node> screen;
    float heldGameSpeed = 1;  // from before the interlude
};
