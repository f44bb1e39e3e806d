// A band of pictures that drifts to the right; one that passes the end marker comes in again at the start marker.
// A second group drifts more slowly, for depth.
#pragma once

#include "frame/Prelude.h"

class UIEffectLoopCanvas : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;
    void OnFrame() override;

    void VSMove(const std::vector<Ref<Node>>& array, float add) const;
    // Makes every image below this node a member of the band.
    void Get();

private:
    float Speed = 5;  // screen pixels a second
    Ref<Node> Start, End;
    std::vector<Ref<Node>> Entitys;
    float CustomSpeed = 0.2f;
    std::vector<Ref<Node>> CustomOther;
};
