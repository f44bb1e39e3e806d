// One slot in the monster picker. An excluded monster is greyed and carries the reason; only the others take taps.
#pragma once

#include "data/Fwd.h"
#include "frame/Prelude.h"
#include "ui/Fwd.h"

class UITipEntitySelect;

class UITipEntitySelectItem : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;

    void Init(Ref<UITipEntitySelect> picker, SaveEntityBoxItemPtr slot, bool selectable, bool excluded,
              const std::string& tip);
    void Recycle() { Init(nullptr, nullptr, false, false, ""); }
    void SetSelect(bool state);

    bool CanSelect() const { return canSelect; }
    // Null for an empty slot.
    SaveEntityPtr Save() const;

    SaveEntityBoxItemPtr Data;

private:
    void InitButton();
    void InitTip(const std::string& tip);
    void InitGender(SaveEntity& save);
    void ShowPicture(const Ref<engine::Image>& image, const Sprite* sprite) const;
    void RecycleInfo();
    void OnClick();

    Ref<engine::Image> ImageIcon, ImageBack, ImageLevel, ImageBoss, ImageGen;
    Ref<engine::Button> Button;
    Ref<Node> TFTip;
    Ref<engine::Text> TextTip;
    std::vector<Color> Colors;              // normal, selected
    std::vector<Color> ColorLevel;          // by grade
    std::vector<const Sprite*> SpriteGens;  // by gender

    Ref<UITipEntitySelect> control;
    bool canSelect = false, isFiltered = false;
};
