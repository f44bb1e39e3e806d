// A trainer's challenge. The player picks one of the difficulties unlocked so far, sees the trainer's level and the
// rewards at it, and starts the battle.
#pragma once

#include "data/Fwd.h"
#include "ui/tips/UITip.h"

struct DataMapItem;
struct DataMapNPC;

class UITipNPC : public UITip {
public:
    using UITip::Init;

    void Bind(engine::Binder& bind) override;
    // If the map has no trainer for the stage, the tip says so and closes, running its callback.
    void Init(const DataMapItem& stage, const std::string& info);
    void Init(const std::string& str, const Sprite* Icon, const std::string& head, UIFloatTFType type);
    void OnSelectLevel(int level);
    void OnSetSelectState(int level);
    void InitGood();
    void OnStartGame();

private:
    void InitLevelButtons(int unlocked);

    Ref<engine::Text> TextHint, TextHead, TextLevel;
    Ref<engine::Image> ImageIcon;
    Ref<engine::Button> ButtonClose, ButtonStart;
    std::vector<Ref<engine::Button>> ButtonSelects;
    std::vector<Vec2> Sizes;    // of a level button: idle, chosen
    std::vector<Color> Colors;  // likewise
    Ref<UITipAwardOdds> AwardOdds;
    SaveItemList Goods;
    const DataMapItem* node = nullptr;
    const DataMapNPC* trainer = nullptr;
};
