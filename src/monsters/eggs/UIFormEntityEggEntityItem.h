// One egg of the strip, with its progress. A tap claims a hatched egg and shakes any other, which shortens its wait
// once a day; a floating text gives the egg's answer.
#pragma once

#include "data/Fwd.h"
#include "frame/Prelude.h"
#include "ui/Fwd.h"

class UIFormEntityEgg;

class UIFormEntityEggEntityItem : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;
    void Init(Ref<UIFormEntityEgg> form, SaveEggPtr egg, const Sprite* icon);
    void Recycle() { Init(nullptr, nullptr, nullptr); }

private:
    // What a tap was aimed at. By the end of the shake the icon may show another egg, or none.
    struct Touch {
        Ref<UIFormEntityEgg> form;
        SaveEggPtr egg;
        Vec2 point;
        bool isReduceTime;
    };

    void RefreshState();
    void RefreshProg();
    void RefreshProgColor(bool isFull);
    void RefreshIcon(const Sprite* icon);
    void InitButton();

    void OnClick();
    void PlayTouchAnim(bool isReduceTime);
    void StopShake();
    void FinishTouch(const Touch& touch);
    void ShowTouchAgainText(Vec2 point) const;
    void ShowTouchText(Vec2 point, const std::string& text, Color color) const;

    Ref<engine::Slider> SliderProg;
    Ref<engine::Image> ImageIcon;
    Ref<engine::Button> Button;
    Ref<Node> TFReady, TFTouch;  // shown while it can be claimed; while a touch would help
    float TouchAnimTime = 0.35f;
    float TouchRotate = 15;  // degrees
    int TouchShakeCount = 2;
    Color TouchTextColor{0, 1, 0, 1};
    Color TouchAgainTextColor = Color::White();
    Vec2 TouchTextOffset{0, 90};
    Color ColorProgFull{1, 0.92156863f, 0.015686275f, 1};

    Ref<UIFormEntityEgg> control;
    SaveEggPtr save;
    bool isTouching = false;
    Ref<engine::Image> progGraphic;  // the bar's fill
    Color colorProgNormal;
    bool isInitProgColor = false;
};
