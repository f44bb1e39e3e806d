/*
 * Lets the player pick a difficulty and enter a realm, paying with tickets or by watching an
 * advertisement. OnSelect keeps the chosen difficulty, from which the fee, the colours and the new
 * run all follow. Starting first tries the realm out, then charges or offers the advertisement,
 * and Enter opens the run's form.
 */
#include "world/realm/UITipSceret.h"

#include "data/DataSystem.h"
#include "data/config/GlobalSystem.h"
#include "data/player/GlobalCacheSceretData.h"
#include "data/player/PlayerSystem.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/ads/ADSystem.h"
#include "frame/helpers/LocalString.h"
#include "frame/helpers/Mathu.h"
#include "ui/UISystem.h"
#include "ui/parts/Choices.h"
#include "world/realm/UIFormSecret.h"

void UITipSceret::Bind(engine::Binder& bind) {
    UITip::Bind(bind);
    bind("TextHint", TextHint);
    bind("TextHead", TextHead);
    bind("TextLevel", TextLevel);
    bind("TextBuy", TextBuy);
    bind("TextDD", TextDD);
    bind("ImageIcon", ImageIcon);
    bind("ImageDD", ImageDD);
    bind("ButtonClose", ButtonClose);
    bind("ButtonStart", ButtonStart);
    bind("ButtonSelects", ButtonSelects);
    bind("Sizes", Sizes);
    bind("Colors", Colors);
    bind("ColorsStart", ColorsStart);
}

void UITipSceret::Init(const DataMapItem& entrance, const std::string& info) {
    // Set before everything else, because Realm, and through it the fee, reads the node.
    node = &entrance;
    Init(UIFloatTFType::Center);
    Mathu::AddButton(ButtonClose, {this, &UITip::OnClose});
    Mathu::AddButton(ButtonStart, {this, &UITipSceret::OnStartGame});
    TextHint->SetText(LocalString::Get(info));
    TextHead->SetText(LocalString::Get(node->Name));
    ImageIcon->SetSprite(node->Icon);
    for (int i = 0; i < std::ssize(ButtonSelects); ++i) {
        Mathu::AddButton(ButtonSelects[i], {this, [this, i] { OnSelect(i); }});
    }
    // Fills in the level, price and ticket count, which would otherwise stay blank until the first
    // tap.
    OnSelect(0);
}

const DataSceret& UITipSceret::Realm() const {
    return *DataSystem::GetSceret(node->ValueSceretID());
}

int UITipSceret::Fee() const {
    // LevelValues holds one fee for each difficulty, and a difficulty without an entry makes at()
    // throw.
    return Realm().LevelValues.at(LevelType);
}

bool UITipSceret::CanPay() const {
    return PlayerSystem::GetItemNumber(Realm().LevelMoney) >= Fee();
}

void UITipSceret::OnSelect(int difficulty) {
    LevelType = difficulty;
    const std::string& ticket = Realm().LevelMoney;
    TextLevel->SetText(GlobalSystem::String().Dict_UI_Sceret_Level[difficulty]);
    TextBuy->SetText(Format(GlobalSystem::String()._Text_UI_Sceret, Fee(), ticket));
    TextDD->SetText(std::to_string(PlayerSystem::GetItemNumber(ticket)));
    ImageDD->SetSprite(DataSystem::GetItem(ticket)->Icon);
    // Index 0 is the colour for enough tickets, 1 for too few. The button still works in the
    // second case, as it leads to the advertisement.
    ButtonStart->GetNode().Get<engine::Image>()->SetTint(ColorsStart.at(!CanPay()));
    choices::Mark(ButtonSelects, difficulty, Colors, Sizes);
}

void UITipSceret::OnStartGame() {
    // Nothing is charged for a realm whose first floor leads nowhere.
    GlobalCacheSceretData trial;
    // The trial is a local object, so the global run is left alone; Enter starts the real one.
    trial.NewGame(Realm().ID, LevelType);
    if (!UIFormSecret::RequireChoices(trial)) return;

    if (CanPay()) {
        PlayerSystem::RemoveItem(Realm().LevelMoney, Fee());
        return Enter();
    }
    // After the advertisement Enter is called directly, without taking tickets.
    const Action watch{this, [this] { ADSystem::LoadAD(WhileShown([this] { Enter(); })); }};
    UISystem::GetTipSelect(Format(GlobalSystem::String()._Text_UI_Sceret_No, Realm().LevelMoney), watch);
}

void UITipSceret::Enter() {
    const auto form = UISystem::OpenForm<UIFormSecret>();
    // Init draws the run's title and options, so the run has to exist by then.
    form->NewGame(Realm().ID, LevelType);
    form->Init();
    // Selecting the same difficulty again updates the ticket count and the start colour, which the
    // fee or the run's loot may have changed.
    form->InitReCall(WhileShown([this] { OnSelect(LevelType); }));
}
