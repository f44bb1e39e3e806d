/*
 * Filters a store's goods by page, puts each on a card and sells them. Opening a store copies its
 * data and goes to the page of its first good; OnPage rebuilds the cards and then selects the
 * first one. Purchases from the main button and from the cards meet in the last OnBuy, which takes
 * the price, gives the player a copy and refreshes the wallet. Only the card's path lowers the
 * stock. InitActive bypasses the pages and fills the cards already present with the daily goods.
 */
#include "world/store/UIFormStore.h"

#include "data/DataSystem.h"
#include "data/GlobalCache.h"
#include "data/config/GlobalSystem.h"
#include "data/player/PlayerSystem.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "frame/audio/AudioSystem.h"
#include "frame/helpers/Mathu.h"
#include "ui/UISystem.h"
#include "ui/parts/Choices.h"
#include "ui/parts/Slots.h"
#include "ui/parts/UIPartEntityItem.h"
#include "ui/parts/UIPartSlider.h"
#include "world/bag/UIFormBag.h"
#include "world/store/UIFormStoreItem.h"

namespace {

// Takes the whole price, or nothing and says what is short.
bool Pay(const SaveItem& good, int number) {
    const GlobalConfigString& texts = GlobalSystem::String();
    // Computed in 64 bits because the product can pass the range of int: 100000 at 30000 each is
    // 3000000000. A cost that the player can afford is no larger than `held`, so the casts below
    // lose nothing.
    const std::int64_t cost = std::int64_t{number} * (good.IsMoney ? good.MoneyNumber : good.Gold());
    const int held = good.IsMoney ? PlayerSystem::GetItemNumber(good.MoneyID) : GlobalCache::Data().DD();
    if (held < cost) {
        UISystem::Refuse(good.IsMoney ? Format(texts._Text_Active_GoldNo2, good.MoneyID) : texts._Text_Active_GoldNo);
        return false;
    }
    if (good.IsMoney) {
        PlayerSystem::RemoveItem(good.MoneyID, static_cast<int>(cost));
    } else {
        PlayerSystem::AddDD(static_cast<int>(-cost));
    }
    return true;
}

}  // namespace

Ref<UIFormStore> UIFormStore::Open(const DataStore* data, bool isCostom, bool isBag) {
    if (!data || data->Items.empty()) {
        UISystem::Refuse("商店暂无商品。");
        return nullptr;
    }
    const auto form = UISystem::OpenForm<UIFormStore>();
    form->Init(*data, isCostom, isBag);
    return form;
}

void UIFormStore::Bind(engine::Binder& bind) {
    UIFormFloatCall::Bind(bind);
    // Templates differ in the parts they have. Those bound as optional may be empty and need a
    // test, or a helper that accepts that, wherever they are used.
    bind.Optional("ButtonBag", ButtonBag);
    bind.Optional("ButtonRefresh", ButtonRefresh);
    bind.Optional("ButtonBuy", ButtonBuy);
    bind.Optional("TextTitle", TextTitle);
    bind.Optional("TextRefresh", TextRefresh);
    bind("TextGold", TextGold);
    bind("ImageGold", ImageGold);
    bind.Optional("PartSliderNumber", PartSliderNumber);
    bind.Optional("ButtonPages", ButtonPages);
    bind("ColorPages", ColorPages);
    bind.Optional("PrefItem", PrefItem);
    bind.Optional("Items", Items);
    bind.Optional("PartEItem", PartEItem);
    bind.Optional("Scroll", Scroll);
}

void UIFormStore::OnCreated() {
    UIFormFloatCall::OnCreated();
    Mathu::AddButton(ButtonBag, {this, &UIFormStore::OnOpenBag});
    Mathu::AddButton(ButtonRefresh, {this, &UIFormStore::OnRefresh});
    Mathu::AddButton(ButtonBuy, {this, [this] { OnBuy(); }});
}

void UIFormStore::Init() {
    UIFormFloatCall::Init();
    if (PrefItem) EPC.Reset(PrefItem);
    Goods.clear();
    IsCostom = false;
    PageType = DataItemUseType::Cure;
    if (!PartSliderNumber) return;
    PartSliderNumber->Slider->OnValueChanged.Set({this, &UIFormStore::OnSelectNumber});
    // The handler runs only on a change, so the slider's present position is read once by hand to
    // set `numberBuy` and its label.
    OnSelectNumber(PartSliderNumber->Slider->Value());
}

void UIFormStore::Init(const DataStore& data, bool isCostom, bool isBag) {
    Init();
    Data = data;
    IsCostom = isCostom;
    Mathu::SetActive(ButtonBag, isBag);
    // Starting from the first good's page ensures that the page shown has something on it. Without
    // goods, the default page from Init stays.
    OnPage(Data.Items.empty() ? PageType : Data.Items.front()->TypeItemPage());
}

void UIFormStore::InitActive() {
    Init();
    Goods = PlayerSystem::ActiveStoreGood();
    // These goods are used as they come, without the page's call to GetItems, so a card's sale
    // lowers the stock in the save record.
    Data = {.Items = Goods};
    InitStore(true);
}

void UIFormStore::OnClose() {
    UIFormFloatCall::OnClose();
    UISystem::PushUIForm(this);
}

void UIFormStore::OnPage(DataItemUseType type) {
    PageType = type;
    // The cards must exist before OnSelect, which marks the one that holds the chosen good.
    InitPage();
    if (Scroll) Scroll->ScrollToTop();
    if (!Goods.empty()) OnSelect(Goods.front());
    choices::Mark(ButtonPages, ToInt(type), ColorPages);
}

void UIFormStore::InitPage() {
    for (int i = 0; i < std::ssize(ButtonPages); ++i) {
        // A button's index is the value of its page, so the buttons must keep the order of the
        // enum. Pages without goods have their button hidden.
        const auto page = static_cast<DataItemUseType>(i);
        Mathu::AddButton(ButtonPages[i], {this, [this, page] { OnPage(page); }});
        Mathu::SetActive(ButtonPages[i], std::ranges::count(Data.Items, page, &SaveItem::TypeItemPage) > 0);
    }
    Goods = Data.GetItems();
    std::erase_if(Goods, [this](const SaveItemPtr& good) { return good->TypeItemPage() != PageType; });
    // The old cards go back to the pool before the list forgets them; then one is taken for each
    // good.
    EPC.Recycle();
    Items.clear();
    while (Items.size() < Goods.size()) Items.push_back(EPC.Get<UIFormStoreItem>());
    InitStore(false);
}

void UIFormStore::InitStore(bool isRandom) {
    for (size_t i = 0; i < Items.size(); ++i) {
        // With eight cards and five goods, cards 0 to 4 are filled and 5 to 7 are hidden.
        Mathu::SetActive(Items[i], i < Goods.size());
        if (i < Goods.size()) Items[i]->Init(this, Goods[i], isRandom);
    }
    RefreshState();
}

void UIFormStore::RefreshState() {
    const GlobalConfigData& config = GlobalSystem::Data();
    // The wallet shows an item currency only in a store opened for it and while the selected good
    // is priced in one. Otherwise, and before any selection, it shows the ordinary money.
    const bool showsItem = IsCostom && Save && Save->IsMoney;
    slots::SetText(TextTitle, Data.Name);
    TextGold->SetText(
        std::to_string(showsItem ? PlayerSystem::GetItemNumber(Save->MoneyID) : GlobalCache::Data().DD()));
    ImageGold->SetSprite(DataSystem::GetItem(showsItem ? Save->MoneyID : config.UI_Money)->Icon);
    slots::SetText(TextRefresh, Format(GlobalSystem::String()._Text_Store_Refresh, config.Store_Refresh_Gold));
    // Cards are compared by Equal, not by pointer, since a rebuilt page holds other objects for
    // the same goods.
    if (!Save) return;
    // A restock replaces the cards but keeps the selection.
    for (const auto& card : Items) card->SetSelected(card->save->Equal(*Save));
}

void UIFormStore::OnSelect(SaveItemPtr good) {
    // Set before RefreshState, which reads the selection for both the wallet and the marks.
    Save = std::move(good);
    if (PartEItem) PartEItem->Init(Save);
    RefreshState();
}

void UIFormStore::OnSelectNumber(float val) {
    // This is a position, not a quantity; OnBuy looks the quantity up in the configuration under
    // the same position.
    numberBuy = static_cast<int>(val);
    PartSliderNumber->SetText(GlobalSystem::String().Dict_UI_Store_Number[numberBuy]);
}

void UIFormStore::OnBuy() {
    OnBuy(Save, false, GlobalSystem::Data().Dict_UI_Store_Buy_Number[numberBuy]);
}

void UIFormStore::OnBuy(UIFormStoreItem& item, bool isAd, int number) {
    const SaveItemPtr good = item.save;
    if (!good) return;
    // A sold-out good arrives with 0 from the button that buys all. It must stop here, because the
    // purchase itself raises 0 to 1 and would sell one.
    const bool isBought = (number > 0 || good->IsMoney) && OnBuy(good, isAd, number);
    // Stock drops only after a successful purchase: buying all of 3 leaves 0, and Refresh then
    // shows the card as sold out. Goods priced in an item have no stock to lower.
    if (isBought && !good->IsMoney) good->Number -= number;
    item.Refresh();
}

bool UIFormStore::OnBuy(const SaveItemPtr& good, bool isAd, int number) {
    number = std::max(number, 1);
    // An advertisement replaces the payment entirely. Otherwise Pay has to succeed before anything
    // is given.
    if (!good || (!isAd && !Pay(*good, number))) return false;
    // The quantity is written on a copy, as Number on the shop's own good is its stock.
    const SaveItemPtr bought = good->Copy();
    bought->Number = number;
    PlayerSystem::OrderItem(bought);
    AudioSystem::Play(AudioUIType::Victory);
    RefreshState();
    return true;
}

void UIFormStore::OnRefresh() {
    const int price = GlobalSystem::Data().Store_Refresh_Gold;
    if (!PlayerSystem::GetDD(price)) return AudioSystem::Play(AudioUIType::Defeated);
    PlayerSystem::AddDD(-price);
    // Builds the same page again from the store's data, which restores the stock that the cards
    // had lost.
    InitPage();
}

void UIFormStore::OnOpenBag() {
    const auto bag = UISystem::OpenForm<UIFormBag>();
    bag->Init();
    bag->InitReCall({this, &UIFormStore::RefreshState});
}
