/*
 * Draws one good and passes the player's clicks on to the store form, which does the selling. Init
 * stores the form and the good, and has to run before the other methods, since they read both.
 * After a card's purchase attempt the form calls Refresh, which derives the texts, colours and
 * buttons again from the good's current stock.
 */
#include "world/store/UIFormStoreItem.h"

#include "data/config/GlobalSystem.h"
#include "data/records/DataItem.h"
#include "data/save/SaveItem.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "frame/ads/ADSystem.h"
#include "frame/helpers/Mathu.h"
#include "ui/UISystem.h"
#include "ui/parts/Slots.h"
#include "world/store/UIFormStore.h"

namespace {

// Accepts a missing button, as a template may lack it. Running tweens are ended first, so that
// quick clicks do not pile one punch on another.
void Punch(const Ref<engine::Button>& button) {
    if (!button) return;
    engine::Tween::KillAll(button->GetNode(), true);
    engine::tween::PunchScale(button->GetNode(), Vec2(0.05f), 0.3f);
}

// Gives no text for a good priced in an item, the count while any are left, and the sold-out text
// at zero or below.
std::string StockText(const SaveItem& good) {
    const GlobalConfigString& texts = GlobalSystem::String();
    if (good.IsMoney) return "";
    return good.Number > 0 ? fmt::format("{0}:{1}", texts._Text_Store_Number, good.Number)
                           : texts._Text_Store_Number_End;
}

}  // namespace

void UIFormStoreItem::Bind(engine::Binder& bind) {
    bind("TextName", TextName);
    bind.Optional("TextNumber", TextNumber);
    bind.Optional("TextGold", TextGold);
    bind.Optional("TextTalent", TextTalent);
    bind("ImageIcon", ImageIcon);
    bind.Optional("ImageEntity", ImageEntity);
    bind("ImageBack", ImageBack);
    bind("ImageLevel", ImageLevel);
    bind("ImageMoney", ImageMoney);
    bind.Optional("ButtonItem", ButtonItem);
    bind.Optional("ButtonSelect", ButtonSelect);
    bind.Optional("ButtonBuy", ButtonBuy);
    bind.Optional("ButtonBuyAll", ButtonBuyAll);
    bind.Optional("ButtonBuyAD", ButtonBuyAD);
    bind.Optional("TFSelect", TFSelect);
    bind("Colors", Colors);
    bind("ColorLevels", ColorLevels);
    bind("ColorGolds", ColorGolds);
}

void UIFormStoreItem::Init(Ref<UIFormStore> form, SaveItemPtr good, bool isRandom) {
    control = form;
    // Refresh reads the good, so it must be stored first.
    save = std::move(good);
    Refresh();
    Mathu::AddButton(ButtonBuy, {this, &UIFormStoreItem::OnBuy});
    Mathu::AddButton(ButtonBuyAll, {this, &UIFormStoreItem::OnBuyAll});
    Mathu::AddButton(ButtonBuyAD, {this, &UIFormStoreItem::OnBuyAD});
    Mathu::AddButton(ButtonItem, {this, &UIFormStoreItem::OnTip});
    if (!isRandom) Mathu::AddButton(ButtonSelect, {this, &UIFormStoreItem::OnClick});
    // Set here and not in Refresh, because a sale changes the stock but not the currency.
    ImageMoney->SetSprite(save->GetMoney().Icon);
}

void UIFormStoreItem::Refresh() {
    const DataItem& item = save->Data();
    const bool isSoldOut = !save->IsMoney && save->Number <= 0;
    TextName->SetText(item.Name);
    slots::SetText(TextNumber, StockText(*save));
    slots::SetText(TextGold, std::to_string(save->IsMoney ? save->MoneyNumber : save->Gold()));
    // A count of 2 is shown as "2s"; zero, or a good that is not an entity, clears the text.
    slots::SetText(TextTalent, save->IsEntity && save->VCount > 0 ? fmt::format("{}s", save->VCount) : "");
    ImageIcon->SetSprite(item.Icon);
    slots::SetSprite(ImageEntity, save->IsEntity ? save->IconEntity() : nullptr);
    // The flag serves as the index: false takes colour 0 and true colour 1.
    ImageBack->SetTint(Colors.at(isSoldOut));
    // Levels outside the list take the nearest end: with four colours, level 6 uses the last and
    // -1 the first. The list needs at least one colour.
    ImageLevel->SetTint(ColorLevels.at(std::clamp<int>(item.Level(), 0, ColorLevels.size() - 1)));
    RefreshButtons(!isSoldOut);
}

void UIFormStoreItem::RefreshButtons(bool isUsable) {
    for (const auto& button : {ButtonBuy, ButtonBuyAll, ButtonBuyAD}) {
        if (!button) continue;
        button->SetInteractable(isUsable);
        // The advertisement button is enabled and disabled with the others but keeps its own tint.
        if (button != ButtonBuyAD) button->GetNode().Get<engine::Image>()->SetTint(ColorGolds.at(!isUsable));
    }
}

void UIFormStoreItem::SetSelected(bool isSelected) {
    Mathu::SetActive(TFSelect, isSelected);
}

void UIFormStoreItem::OnClick() {
    control->OnSelect(save);
}

void UIFormStoreItem::OnTip() {
    UISystem::GetTip(save->Info());
}

void UIFormStoreItem::OnBuy() {
    Punch(ButtonBuy);
    control->OnBuy(*this, false, 1);
}

void UIFormStoreItem::OnBuyAll() {
    Punch(ButtonBuyAll);
    // A good priced in an item has no stock to empty, so this buys one, as the plain button does.
    control->OnBuy(*this, false, save->IsMoney ? 1 : save->Number);
}

void UIFormStoreItem::OnBuyAD() {
    Punch(ButtonBuyAD);
    // The purchase sits in the callback, so the click alone gives nothing. When it runs, it hands
    // over one piece without payment.
    ADSystem::LoadAD({this, [this] { control->OnBuy(*this, true, 1); }});
}
