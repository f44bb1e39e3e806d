// The status card of one monster on the field. A tap turns it to the monster's buffs; a new buff does so for a moment.
// A card lasts for one stay on the field.
#pragma once

#include "data/Fwd.h"
#include "engine/tween/Tween.h"
#include "frame/helpers/EntityPoolControl.h"
#include "ui/Fwd.h"

class UICombatEntityBuffItem;
class UIMenuCombatControl;

class UICombatEntityItem : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;
    void Init(Ref<UIMenuCombatControl> owner, const SaveEntityPtr& save);
    void Refresh();
    void OnFrame() override;
    // A compact card leaves out its small print, and a narrow one the names of its elements.
    void Fit(Vec2 size, bool compact, bool narrow);
    bool IsPageState() const { return PageIndex == BuffPage; }

private:
    static constexpr int StatusPage = 0, BuffPage = 1;

    // A bar that glides to each new value.
    struct Bar {
        void GlideTo(float value);

        Ref<engine::Slider> slider;
        float target = -1;
        engine::Tween glide;
    };

    void RefreshElements();
    void OnPage();
    void OnPage(int index);
    void OrderShowBuff();
    void RefreshBuff();
    void AddBuffItem();

    Ref<engine::CanvasGroup> cGroup;
    Ref<engine::Text> TextName, TextLevel, TextSP, TextHP;
    Ref<engine::Image> ImageIcon;
    Ref<UIPartImageColor> PartColor;
    std::vector<Ref<UIPartElementChip>> PartClass;  // the two elements
    Bar Slider, SliderHP, SliderExp;
    Ref<engine::Button> ButtonPage;
    std::vector<Ref<Node>> TFPage;
    std::vector<Ref<Node>> TF1;  // shown once there is a monster
    std::vector<Ref<Node>> TF2;  // the small print
    Ref<Node> TFNoBuff;
    Ref<UICombatEntityBuffItem> PrefBuff;
    int ShowBUffCountMax = 4;  // the last index shown

    EntityPoolControl EPCBuff;
    std::vector<Ref<UICombatEntityBuffItem>> ItemBuffs;
    Ref<UIMenuCombatControl> control;
    SaveEntityPtr entity;
    int PageIndex = StatusPage;
    bool IsAutoPage = false;  // a new buff turned the page, not the player
    bool isCompact = false;
    bool isNarrow = false;
};
