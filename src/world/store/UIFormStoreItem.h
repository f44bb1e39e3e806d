// The card of one good, with its price, its stock and the ways to buy it. The stock is the Number of the good itself;
// a good that is priced in an item never sells out.
#pragma once

#include "data/Fwd.h"
#include "frame/Prelude.h"
#include "ui/Fwd.h"

class UIFormStore;

class UIFormStoreItem : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;

    // A card of the daily random store cannot be selected.
    void Init(Ref<UIFormStore> form, SaveItemPtr good, bool isRandom);
    void Refresh();
    void SetSelected(bool isSelected);
    void OnClick();
    void OnTip();
    void OnBuy();
    void OnBuyAll();
    void OnBuyAD();

    SaveItemPtr save;

private:
    void RefreshButtons(bool isUsable);

    Ref<engine::Text> TextName, TextNumber, TextGold, TextTalent;
    Ref<engine::Image> ImageIcon, ImageEntity, ImageBack, ImageLevel, ImageMoney;
    Ref<engine::Button> ButtonItem, ButtonSelect, ButtonBuy, ButtonBuyAll, ButtonBuyAD;
    Ref<Node> TFSelect;
    std::vector<Color> Colors;       // in stock, sold out
    std::vector<Color> ColorLevels;  // by the item's level
    std::vector<Color> ColorGolds;   // a usable buy button, an unusable one
    Ref<UIFormStore> control;
};
