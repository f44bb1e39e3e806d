// Whoever shows the rewarded videos. The game ships an offline one; a mediation service would be another
// implementation. Operations may throw, and a provider may call its listener from any thread.
#pragma once

#include <string>
#include <vector>

#include "frame/Prelude.h"

struct AdEvent {
    std::string placement;
    std::string info;  // the provider's own description, as JSON
    std::string code, message;
};

class AdListener {
public:
    virtual void onAdLoad(const AdEvent& event) = 0;
    virtual void onAdLoadFail(const AdEvent& event) = 0;
    virtual void onAdVideoStartEvent(const AdEvent& event) = 0;
    virtual void onAdVideoEndEvent(const AdEvent& event) = 0;
    virtual void onAdVideoPlayFail(const AdEvent& event) = 0;
    virtual void onAdClick(const AdEvent& event) = 0;
    virtual void onReward(const AdEvent& event) = 0;
    virtual void onAdVideoClosedEvent(const AdEvent& event) = 0;

protected:
    ~AdListener() = default;
};

class AdProvider : public engine::Component {
public:
    virtual void SetPrivacySwitch(bool isAllowed) = 0;
    virtual void EnableDebugLog() = 0;
    virtual void Initialise(const std::string& appId, const std::string& appKey) = 0;
    // The listener must outlive the provider's callbacks.
    virtual void Subscribe(AdListener& listener) = 0;
    virtual void RegisterPlacements(const std::vector<std::string>& placements) = 0;
    virtual std::string Status(const std::string& placement) const = 0;
    virtual void Show(const std::string& placement) = 0;
};
