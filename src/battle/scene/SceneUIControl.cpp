/*
 * Runs the battle scene's two fades as tweens, both timed by timerStart: the start image that
 * clears once, and the banner that comes and goes.
 */
#include "battle/scene/SceneUIControl.h"

#include "engine/tween/Tweens.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

void SceneUIControl::Bind(engine::Binder& bind) {
    bind("ImageStart", ImageStart);
    bind("Tip", Tip);
    bind("Group", Group);
    bind("TextTip", TextTip);
    bind("timerStart", timerStart);
}

void SceneUIControl::Init() {
    ImageStart->GetNode().SetActive(true);
    // Once clear, the image is switched off as well, rather than left lying invisibly over the
    // scene.
    const auto hide = [this] { ImageStart->GetNode().SetActive(false); };
    engine::tween::Tint(ImageStart, Color::Clear(), timerStart).OnComplete({this, hide});
}

void SceneUIControl::OrderTip(const std::string& info, float time) {
    // Without this, the old sequence would go on fading the group and its callback would hide the
    // new banner early.
    banner.Kill();
    Tip->SetActive(true);
    TextTip->SetText(info);
    // The given time covers the fading out only: with a timerStart of 1 and a time of 3, the
    // banner shows for 4 seconds.
    banner = engine::Tween::Sequence(this)
                 .Append(engine::tween::Fade(Group, 1, timerStart))
                 .Append(engine::tween::Fade(Group, 0, time))
                 .AppendCallback({this, [this] { Tip->SetActive(false); }});
}
