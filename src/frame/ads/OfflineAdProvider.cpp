/*
 * Stands in for a video with an interlude that counts down on screen. Show freezes the game clock
 * and starts the interlude; when the countdown ends the listener hears of the end and the reward,
 * and when a button is pressed the screen goes, the speed returns and the listener hears of the
 * closing. Failures are thrown, which AdController turns into its error action.
 */
#include "frame/ads/OfflineAdProvider.h"

#include "engine/core/Time.h"
#include "engine/resources/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/GameSystem.h"
#include "frame/PathData.h"
#include "frame/helpers/Mathc.h"
#include "frame/helpers/Mathu.h"

void AdInterlude::Bind(engine::Binder& bind) {
    bind("Seconds", Seconds);
    bind("TextCountdown", TextCountdown);
    bind("ImageProgress", ImageProgress);
    bind("ButtonSkip", ButtonSkip);
    bind("ButtonClaim", ButtonClaim);
}

void AdInterlude::Play(Action watched, Action closed) {
    // Seconds must be above zero: Refresh divides by it, and the end is noticed only on the frame
    // that crosses zero.
    remaining = Seconds;
    onWatched = std::move(watched);
    Mathu::AddButton(ButtonSkip, closed);
    // Both buttons close in the same way. What counts as watched is settled by whether onWatched
    // ran before.
    Mathu::AddButton(ButtonClaim, closed);
    Refresh();
}

void AdInterlude::OnFrame() {
    // Lets onWatched run once only. The countdown uses frame time, so the frozen game clock does
    // not hold it up.
    if (remaining <= 0) return;
    remaining -= engine::Time::Delta();
    Refresh();
    if (remaining <= 0) onWatched();
}

void AdInterlude::Refresh() {
    const bool isOver = remaining <= 0;
    // With 4.2 of 15 seconds left, the text says 5 and the bar stands at 0.72.
    TextCountdown->SetText(isOver ? "看完啦，奖励已备好"
                                  : fmt::format("再看 {} 秒即可领取奖励", Mathc::CeilToInt(remaining)));
    ImageProgress->SetFillAmount(1 - remaining / Seconds);
    Mathu::SetActive(ButtonSkip, !isOver);
    Mathu::SetActive(ButtonClaim, isOver);
}

void OfflineAdProvider::RegisterPlacements(const std::vector<std::string>& placements) {
    // The listener must be set by now; it is called back before this returns.
    for (const std::string& placement : placements) listener->onAdLoad({placement, Status(placement)});
}

std::string OfflineAdProvider::Status(const std::string&) const {
    return R"({"provider":"offline","isReady":true})";
}

void OfflineAdProvider::Show(const std::string& placement) {
    if (!listener) throw std::logic_error("the advertisement provider has not been started");
    // Made before anything else changes, so that an interlude that cannot be shown leaves the game as it was.
    const Ref<Node> shown = engine::Templates::Instantiate(PathData::UI_GetPath("AdInterlude"), GetNode());
    if (!shown) throw std::runtime_error("there is no interlude to show");
    // When one interlude replaces another, the speed is already 0. Reading it again would leave
    // the game frozen after closing, so the first held value, say 2, is kept.
    if (screen) {
        screen->Destroy();
    } else {
        heldGameSpeed = GameSystem::GameSpeed();
    }
    // A battle must not go on unseen behind it.
    GameSystem::SetGameSpeed(0);
    screen = shown;

    const AdEvent event{placement, Status(placement)};
    const auto watched = [this, event] {
        listener->onAdVideoEndEvent(event);
        listener->onReward(event);
    };
    const auto closed = [this, event] {
        // Clearing screen tells the next Show to hold the speed afresh. The listener is told last,
        // when the game is running at its old speed again.
        std::exchange(screen, nullptr)->Destroy();
        GameSystem::SetGameSpeed(heldGameSpeed);
        listener->onAdVideoClosedEvent(event);
    };
    screen->Get<AdInterlude>()->Play({this, watched}, {this, closed});
    listener->onAdVideoStartEvent(event);
}
