/*
 * Drives a run whose data lives outside the form, so that it survives the scene change of a
 * battle. OnStartGame carries out the chosen option: cure, bag and add floors finish in
 * CompleteFloor, while battles load a scene and are picked up by InitContinue in a new form. Both
 * paths write a diary record, advance the run and redraw. Victory at the end, defeat and giving up
 * meet in End, which asks for confirmation, and PayOut, which settles the loot and closes. The
 * calls have to come in the order NewGame, Init, InitContinue.
 */
#include "world/realm/UIFormSecret.h"

#include "data/DataSystem.h"
#include "data/GlobalCache.h"
#include "data/config/GlobalSystem.h"
#include "data/monster/SaveEntity.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "frame/SceneSystem.h"
#include "frame/helpers/Maths.h"
#include "frame/helpers/Mathu.h"
#include "monsters/cure/UIFormCure.h"
#include "ui/UISystem.h"
#include "ui/parts/UIPartSlider.h"
#include "ui/tips/UITipAward.h"
#include "world/FormMusic.h"
#include "world/bag/UIFormBag.h"
#include "world/level/UIFormLevelEntityItem.h"
#include "world/realm/UIFormSecretItem.h"
#include "world/store/UIFormStore.h"

namespace {

constexpr int EasyDifficulty = 0;

GlobalCacheSceretData& Run() {
    return GlobalCache::DataSceret;
}

// Main and Combat share the default line.
const std::string& DiaryLine(SceretType type) {
    const GlobalConfigString& texts = GlobalSystem::String();
    switch (type) {
        case SceretType::Cure: return texts._Text_UI_Sceret_Record_Cure;
        case SceretType::Bag: return texts._Text_UI_Sceret_Record_Bag;
        case SceretType::Add: return texts._Text_UI_Sceret_Record_Add;
        default: return texts._Text_UI_Sceret_Record_Combat;
    }
}

// On the harder difficulties, leaving early costs half the loot, and a defeat all but one row of that half.
SaveItemList Payout(bool isState) {
    if (Run().Type == EasyDifficulty) return Run().GetGood(isState);
    // Reached with `isState` true both after the last floor and on giving up; IsGameOver tells the
    // two apart.
    if (isState) return Run().GetGood(Run().IsGameOver());
    SaveItemList kept = Run().GetGood(false);
    // The row is drawn at random on each call, so the result has to be kept rather than asked for
    // twice.
    return Mathc::Random(kept, 1);
}

// Clears the state only if it is still the outcome being settled, so that a newer one is not lost.
void ClearOutcome(GameStateType outcome) {
    if (GlobalCache::StateType == outcome) GlobalCache::StateType = GameStateType::None;
}

bool IsPartyDown() {
    const SaveEntityList party = GlobalCache::Data().Entitys();
    // all_of is true for an empty range, so without the first test an empty party would count as
    // beaten.
    return !party.empty() && std::ranges::all_of(party, &SaveEntity::IsDie);
}

}  // namespace

// Static and given the run, so that the entrance can test a trial run before it takes a fee.
bool UIFormSecret::RequireChoices(const GlobalCacheSceretData& run) {
    if (run.Options.empty()) UISystem::Refuse("秘境的这一层无路可走，请联系开发者反馈解决问题");
    return !run.Options.empty();
}

void UIFormSecret::Bind(engine::Binder& bind) {
    UIFormFloatCall::Bind(bind);
    bind("TextTitle", TextTitle);
    bind("TextProg", TextProg);
    bind("TextDiary", TextDiary);
    bind("ScrollDiary", ScrollDiary);
    bind("ButtonAward", ButtonAward);
    bind("ButtonStart", ButtonStart);
    bind("ButtonOver", ButtonOver);
    bind("ButtonStore", ButtonStore);
    bind("TFAward", TFAward);
    bind("TFDiary", TFDiary);
    bind("PrefItem", PrefItem);
    bind("PrefEntity", PrefEntity);
    bind("PrefEntity2", PrefEntity2);
    bind("Award", Award);
    bind("PartSlider", PartSlider);
    bind("Music", Music);
}

void UIFormSecret::NewGame(const std::string& id, int type) {
    Run().NewGame(id, type);
    // How some earlier battle went must not be taken for the end of this run.
    GlobalCache::StateType = GameStateType::None;
}

void UIFormSecret::Init() {
    UIFormFloatCall::Init();
    SetStarting(false);
    EPC_Item.Reset(PrefItem);
    EPC_Entity.Reset(PrefEntity);
    EPC_Entity2.Reset(PrefEntity2);
    Mathu::AddButton(ButtonAward, {this, &UIFormSecret::OnShowAward});
    Mathu::AddButton(ButtonStart, {this, &UIFormSecret::OnStartGame});
    Mathu::AddButton(ButtonOver, {this, &UIFormSecret::OnOverGame});
    Mathu::AddButton(ButtonStore, {this, &UIFormSecret::OnStore});
    Music->Play();
    // Comes last, as it draws from the pools reset above. It also reads the run's Data, so the run
    // must have been started by now.
    RefreshState();
}

void UIFormSecret::Recycle() {
    // The list refers to pooled rows, so it is dropped before the pools take them back.
    ListEntity.clear();
    for (EntityPoolControl* pool : {&EPC_Item, &EPC_Entity, &EPC_Entity2}) pool->Recycle();
}

void UIFormSecret::OnClose() {
    // Every way of closing passes here, so the run ends even when PayOut was not involved.
    Run().OverGame();
    UIFormFloatCall::OnClose();
    UISystem::PushUIForm(this);
}

void UIFormSecret::RefreshState() {
    const GlobalConfigString& texts = GlobalSystem::String();
    const GlobalCacheSceretData& run = Run();
    TextTitle->SetText(Format(texts._Text_UI_Sceret_Title, run.Data->Name, run.Level));
    TextProg->SetText(Format(texts._Text_UI_Sceret_Info_Prog, run.Level, run.Data->LevelCount));
    PartSlider->Init(run.ProgValue());
    TFAward->SetActive(!run.Goods.empty());
    Award->Show(run.Goods);
    RefreshDiary();
    RefreshParty();
    RefreshChoices();
}

void UIFormSecret::RefreshDiary() {
    TFDiary->SetActive(!Run().Records.empty());
    TextDiary->SetText(Maths::ComString("\n\n", Run().Records));
    ScrollDiary->SetNormalizedPosition({0, 0});
}

void UIFormSecret::RefreshParty() {
    ListEntity = UIFormLevelEntityItem::LineUp(EPC_Entity, EPC_Entity2);
}

void UIFormSecret::RefreshChoices() {
    // The rows are rebuilt in full, because a row takes its selected look only in its Init.
    EPC_Item.Recycle();
    for (int i = 0; i < std::ssize(Run().Options); ++i) {
        EPC_Item.Get<UIFormSecretItem>()->Init(this, *Run().Options[i], i, i == Run().OptionIndex);
    }
}

void UIFormSecret::OnSelect(int index) {
    // The option under way is read again by AddRecord when the floor is done, so the choice must
    // not change in between.
    if (isStarting) return;
    Run().OptionIndex = index;
    RefreshChoices();
}

void UIFormSecret::OnShowAward() {
    if (Run().Goods.empty()) {
        UISystem::GetTip(GlobalSystem::String()._Text_UI_Sceret_Good_No);
    } else {
        UISystem::ShowTipAward(Run().Goods);
    }
}

void UIFormSecret::OnStore() {
    const auto& stores = Run().Data->Stores;
    // A realm without stores passes null; otherwise the first one is used.
    const auto store = UIFormStore::Open(stores.empty() ? nullptr : &stores.front(), true, false);
    if (store) store->InitReCall({this, &UIFormSecret::RefreshState});
}

void UIFormSecret::SetStarting(bool value) {
    isStarting = value;
    ButtonStart->SetInteractable(!value);
}

void UIFormSecret::OnStartGame() {
    // A second tap must not start the floor twice, and Option needs a floor that has options.
    if (isStarting || !RequireChoices(Run())) return;
    SetStarting(true);
    GlobalCache::LevelType() = LevelType::Secret;

    const DataSceretItem& option = Run().Option();
    const Action complete{this, &UIFormSecret::CompleteFloor};
    switch (option.Type) {
        case SceretType::Main:
        // The form stays locked here, since the scene change destroys it and the outcome is
        // handled by InitContinue.
        case SceretType::Combat: return SceneSystem::LoadScene(SceneSystem::BattleScene, SceneType::Combat);
        case SceretType::Cure: {
            const auto cure = UISystem::OpenForm<UIFormCure>();
            cure->Init(UIFormCureType::Cure);
            cure->RefreshUI();
            // The floor counts as done when the cure form calls back, not when it opens. The bag
            // below works the same way.
            return cure->InitReCall(complete);
        }
        case SceretType::Bag: {
            const auto bag = UISystem::OpenForm<UIFormBag>();
            bag->Init();
            return bag->InitReCall(complete);
        }
        // There is no form to wait for, so the floor is completed in the same call.
        case SceretType::Add: Run().LevelAdd = option.LevelAdd; return CompleteFloor();
    }
}

void UIFormSecret::AddRecord() {
    const DataSceretItem& option = Run().Option();
    Run().Records.push_back(Format(DiaryLine(option.Type), Run().Level, option.Name));
    RefreshDiary();
}

void UIFormSecret::CompleteFloor() {
    // Must come before NextGame, because the record takes its level and option from the floor just
    // finished.
    AddRecord();
    Run().NextGame(false);
    // The start button was locked in OnStartGame, and this form goes on to the next floor.
    SetStarting(false);
    RefreshState();
}

void UIFormSecret::InitContinue() {
    const GameStateType outcome = GlobalCache::StateType;
    if (outcome == GameStateType::None) return;
    // A lost floor gets no diary record, and the run goes straight to its end.
    if (outcome == GameStateType::Defeated) return End(false, outcome);

    AddRecord();
    // The outcome stays set until PayOut. It is captured by value, so the closing text does not
    // depend on what the global state holds by then.
    if (Run().IsGameOver()) return Run().OrderAward({this, [this, outcome] { End(true, outcome); }});
    // Cleared before the run moves on, so that the same victory is not counted again for the next
    // floor.
    ClearOutcome(outcome);
    Run().NextGame(true);
    RefreshState();
}

void UIFormSecret::OnOverGame() {
    const GlobalConfigString& texts = GlobalSystem::String();
    // The harder difficulties get a warning text of their own, as giving up costs loot there.
    UISystem::GetTipSelect(Run().Type == EasyDifficulty ? texts._Text_UI_Sceret_Over : texts._Text_UI_Sceret_Over2,
                           {this, [this] { End(true, GlobalCache::StateType); }});
}

void UIFormSecret::End(bool isState, GameStateType outcome) {
    // Nothing is paid out until the player answers the closing message; both arguments are
    // captured for that later call.
    const Action payOut{this, [this, isState, outcome] { PayOut(isState, outcome); }};
    UISystem::GetTipSelect(GlobalSystem::String().Dict_UI_Sceret_Over[outcome], payOut, false);
}

void UIFormSecret::PayOut(bool isState, GameStateType outcome) {
    // Worked out first, while the run is still intact, and held in a variable so that the rows
    // tested are the rows awarded.
    const SaveItemList goods = Payout(isState);
    if (goods.empty()) {
        UISystem::GetTip(GlobalSystem::String()._Text_UI_Sceret_Over_NoGoods);
    } else {
        UISystem::GetTipAward(goods);
    }
    ClearOutcome(outcome);
    // InitHome is called only if the whole party is down. A defeat with a survivor, or giving up,
    // skips it.
    if (!isState && IsPartyDown()) GlobalCache::InitHome();
    // Saving comes after the award and InitHome calls, so that their changes to the saved data are
    // included.
    GlobalCache::Save();
    Run().Recycle();
    OnClose();
}
