// Fades the battle scene in, and shows the banner that announces an unusual encounter.
#pragma once

#include "battle/scene/SceneControlBase.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

class SceneUIControl : public SceneControlBase {
public:
    void Bind(engine::Binder& bind) override;
    void Init() override;
    // Replaces a banner that is still showing.
    void OrderTip(const std::string& info, float time);

private:
    Ref<engine::Image> ImageStart;
    Ref<Node> Tip;
    Ref<engine::CanvasGroup> Group;
    Ref<engine::Text> TextTip;
    float timerStart = 1;  // seconds that the scene and the banner take to appear
    engine::Tween banner;
};
