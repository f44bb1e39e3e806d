// The moment in which a claimed egg breaks open. It is only a show: the hatchling is the player's before it begins,
// and a tap cuts it short.
#pragma once

#include "data/Fwd.h"
#include "frame/Prelude.h"
#include "ui/Fwd.h"

class EggHatchScene : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;
    void Play(const Sprite* egg, SaveEntity& child, Action onEnd);
    // Understands "Sound" and "End", which its animation sends.
    bool OnMessage(std::string_view message) override;

private:
    void End();

    Ref<engine::Image> ImageEgg, ImageChild;
    Ref<engine::Text> TextName;
    Action call;
};
