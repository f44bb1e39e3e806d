// Scrolls layers of scenery while the game runs; one that passes End comes round again at Start.
#pragma once

#include "frame/Prelude.h"

class SceneLoopControl : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;
    void OnFrame() override;
    // Fills Entitys with every sprite below.
    void Get();

private:
    void Scroll(const std::vector<Ref<Node>>& layers) const;

    Ref<Node> Start, End;
    std::vector<Ref<Node>> Maps, Entitys, Other;
};
