// How the 1920 by 1080 reference fits the present screen, and a component that applies that to its own node.
#pragma once

#include "frame/Prelude.h"

struct ScreenFit {
    static constexpr float sw = 1920, wh = 1080;

    float bz1 = 0, bz2 = 0;    // the reference's aspect, and the screen's
    float cbA1 = 0, cbA2 = 0;  // reference over screen: width, height
    float cbB1 = 0, cbB2 = 0;  // screen over reference

    // The ratios of the present screen.
    static ScreenFit Measure();
    bool IsWiderThanReference() const { return bz1 < bz2; }
    // Scales `panel` to fit, allowing for the scale of `canvas`; without a canvas the scale stays.
    // With `isPosition` the panel is also centred on its parent.
    static ScreenFit Apply(Node& panel, const Ref<Node>& canvas, bool isPosition);
    // The scaling alone, logged after `heading`.
    void Scale(Node& panel, const Ref<Node>& canvas, std::string_view heading) const;
};

class FunctionUIAutoSize : public engine::Component {
public:
    inline static ScreenFit LastFit;

    void Bind(engine::Binder& bind) override { bind.Optional("CanvasTF", CanvasTF); }
    void OnStarted() override { InitUI(GetNode(), true); }
    void InitUI(Node& MainTF, bool isPosition) { LastFit = ScreenFit::Apply(MainTF, CanvasTF, isPosition); }

private:
    Ref<Node> CanvasTF;
};
