// The one shop screen, a page of goods at a time. Its cards hold copies of the store's rows, so stock lasts only until
// the page is built again. The events form embeds one as the daily store, whose stock lives in the save record.
#pragma once

#include "data/records/Columns.h"
#include "data/records/DataGoods.h"
#include "frame/helpers/EntityPoolControl.h"
#include "ui/forms/UIFormFloatCall.h"

class UIFormStoreItem;

class UIFormStore : public UIFormFloatCall {
public:
    // Opens and initialises one. For a missing or empty store it shows a tip instead, and answers empty.
    static Ref<UIFormStore> Open(const DataStore* data, bool isCostom, bool isBag);

    void Bind(engine::Binder& bind) override;
    void OnCreated() override;
    void Init() override;
    void OnClose() override;

    // With `isCostom` the wallet shows the currency of the selected good.
    void Init(const DataStore& data, bool isCostom, bool isBag);
    void InitActive();
    void RefreshState();

    void OnPage(DataItemUseType type);
    void OnSelect(SaveItemPtr good);
    void OnSelectNumber(float val);
    // The selected good in the slider's quantity, whatever its stock.
    void OnBuy();
    // From a card's stock.
    void OnBuy(UIFormStoreItem& item, bool isAd, int number);
    // The purchase itself. False if the player cannot pay.
    bool OnBuy(const SaveItemPtr& good, bool isAd, int number);
    void OnRefresh();
    void OnOpenBag();

private:
    void InitPage();
    void InitStore(bool isRandom);

    Ref<engine::Button> ButtonBag, ButtonRefresh, ButtonBuy;
    Ref<engine::Text> TextTitle, TextRefresh, TextGold;
    Ref<engine::Image> ImageGold;
    Ref<UIPartSlider> PartSliderNumber;
    std::vector<Ref<engine::Button>> ButtonPages;  // by DataItemUseType
    std::vector<Color> ColorPages;                 // normal, chosen
    Ref<UIFormStoreItem> PrefItem;
    std::vector<Ref<UIFormStoreItem>> Items;  // without a PrefItem, those of the template
    Ref<UIPartEntityItem> PartEItem;
    Ref<engine::ScrollView> Scroll;

    EntityPoolControl EPC;
    DataStore Data;
    SaveItemList Goods;
    SaveItemPtr Save;  // the selected good
    DataItemUseType PageType = DataItemUseType::Cure;
    int numberBuy = 0;  // the slider's position
    bool IsCostom = false;
};
