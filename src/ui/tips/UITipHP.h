// The number that hops off whatever is hurt or healed. It fades in, flies a short arc, fades out and returns to the
// pool; it never catches a tap.
#pragma once

#include "data/records/Columns.h"
#include "ui/tips/UITip.h"

class UITipHP : public UITip {
public:
    using UITip::Init;

    void Bind(engine::Binder& bind) override;
    // Flies from where the caller has put it.
    void Init(float value, DataAttackType type, const std::string& info);
    void InitText(const std::string& info, Vec2 screenPoint, Color color);
    void Play(Vec2 start);
    void Recycle() { Push(); }

    float AplanAdd() const { return 1 / (1 - Aplan); }

private:
    void Show(const std::string& text, Color color);
    float AlphaAt(float t) const;

    Ref<engine::CanvasGroup> CGroup;
    Ref<engine::Text> TextHint;
    engine::Curve Sizes;
    std::vector<Color> Colors;  // healing, physical, magic, true
    float AnimTime = 0.6f;
    float ParabolaHeight = 0.3f;
    float Aplan = 0.8f;   // the share of the flight at which the fade-out starts
    float Aplan2 = 0.2f;  // and at which the fade-in ends
    Vec2 RandomV3{2, 1};
};
