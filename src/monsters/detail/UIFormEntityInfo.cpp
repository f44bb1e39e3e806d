/*
 * Fills the monster detail form and animates the gains shown on it. Open sets up a form and hands
 * it a monster; after that InitData is the common way to redraw, used by page changes, by steps
 * through the list and after a reward. Its helpers read the monster from `save`, so that field is
 * set first. Learn mode, held in isStudySkill, locks the tabs, leaves out the card's arrows and
 * makes OnClose refuse. Two tweens carry the gains: `anim` counts the number, and `seq` waits as
 * long before it opens the level-up prompts.
 */
#include "monsters/detail/UIFormEntityInfo.h"

#include "data/DataSystem.h"
#include "data/config/GlobalSystem.h"
#include "data/monster/SaveEntity.h"
#include "data/player/PlayerSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/helpers/Mathu.h"
#include "monsters/ScreenHelpers.h"
#include "monsters/detail/UIFormEntityInfoSkillItem.h"
#include "monsters/detail/UIFormEntityInfoTalentItem.h"
#include "ui/UISystem.h"
#include "ui/parts/UIPartEntity.h"
#include "ui/parts/UIPartImage.h"
#include "ui/parts/UIPartImageColor.h"
#include "ui/parts/UIPartSlider.h"
#include "ui/parts/UIPartText.h"

namespace {

constexpr float IdleTabAlpha = 0.7f;
constexpr float GainSeconds = 2;
constexpr Color GainColor{0, 1, 0, 1};
constexpr Color RestColor{0.2352941f, 0.2352941f, 0.2352941f, 1};
// The effort's index among the three texts of a stat row, in the order in which InitStatRows fills
// them.
constexpr int EffortText = 2;

// Keeps a number green and pulsing while it counts. The outline lets that green be read on paper.
void Highlight(Ref<engine::Text> text, float strength) {
    // The old pulse ends before the new look is set. If its rest step came later, it would turn
    // the text grey and thin in the middle of this count.
    engine::Tween::KillAll(&text->GetNode(), true);
    text->SetTint(GainColor);
    text->SetBold(true);
    text->SetOutline(3, RestColor);
    const auto rest = [text] {
        text->SetTint(RestColor);
        text->SetBold(false);
        text->SetOutline(0, RestColor);
    };
    engine::tween::PunchScale(text->GetNode(), Vec2(strength), GainSeconds).OnComplete({text, rest});
}

std::string ElementsText(SaveEntity& monster) {
    const std::string first = screens::GetClassName(monster.TypeClass());
    return monster.IsTypeClass2() ? first + " + " + screens::GetClassName(monster.TypeClass2()) : first;
}

// Speed is shown bare. The other stats carry the suffix from GetValueAdd, and HP is read through
// its own getter.
std::string StatText(SaveEntity& monster, DataEntityType stat) {
    if (stat == DataEntityType::Speed) return std::to_string(monster.SpeedMove());
    const int value = stat == DataEntityType::HP ? monster.HP() : monster.GetValue(stat);
    return std::to_string(value) + monster.GetValueAdd(stat);
}

}  // namespace

Ref<UIFormEntityInfo> UIFormEntityInfo::Open(const SaveEntityPtr& save, const EntityInfoOptions& options) {
    const auto form = UISystem::GetUIForm<UIFormEntityInfo>();
    // A new form has no monster yet, so the OnPage inside Init draws no data; InitData brings it.
    // The requested page comes last, because Init has already turned to Base.
    form->Init();
    form->InitData(save, true);
    form->InitDataList(options.List);
    form->InitCallExit(options.CallExit);
    if (options.Page) form->OnPage(*options.Page);
    return form;
}

void UIFormEntityInfo::Bind(engine::Binder& bind) {
    UIFormFloatCall::Bind(bind);
    bind("TFPages", TFPages);
    bind("ButtonPages", ButtonPages);
    bind("CGroups", CGroups);
    bind("ImagePages", ImagePages);
    bind("ColorPages", ColorPages);
    bind("TFOthers", TFOthers);
    bind("PartEntityInfo", PartEntityInfo);
    bind("PartEntityImageColor", PartEntityImageColor);
    bind("PartBase", PartBase);
    bind("PartAttributeSliderExp", PartAttributeSliderExp);
    bind("ButtonTalent", ButtonTalent);
    bind("Talent", Talent);
    bind("Talents", Talents);
    bind("PartAttribute", PartAttribute);
    bind("PartAttributeGradual", PartAttributeGradual);
    bind("ButtonADTalents", ButtonADTalents);
    bind("ButtonADStrives", ButtonADStrives);
    bind("SkillItems", SkillItems);
    bind("PartSkill", PartSkill);
    bind("PartSkillImage", PartSkillImage);
    bind("SkillInfoTitle", SkillInfoTitle);
    bind("TextStudySkill", TextStudySkill);
    bind("ButtonSkills", ButtonSkills);
    bind("TFSkills", TFSkills);
    bind("ButtonSkillOperations", ButtonSkillOperations);
    bind("ButtonSkillStudys", ButtonSkillStudys);
    bind("PartSkillInfo", PartSkillInfo);
    bind("PrefStudySkill", PrefStudySkill);
    bind("ButtonADStudySkill", ButtonADStudySkill);
}

void UIFormEntityInfo::OnCreated() {
    UIFormFloatCall::OnCreated();
    screens::WireEach(ButtonPages, *this, [this](int page) { OnPage(static_cast<UIEntityInfoType>(page)); });
    WireSkillButtons();
    EPCStudy.Reset(PrefStudySkill);
    TFSkillInfo()->SetActive(false);
    TFStudySkill()->SetActive(false);
}

void UIFormEntityInfo::Init() {
    UIFormFloatCall::Init();
    // InitSkill sets isStudySkill before it calls Init, so in learn mode the tabs are locked here.
    SetStatePage(!isStudySkill);
    OnPage(UIEntityInfoType::Base);
    WireBoostButtons();
}

void UIFormEntityInfo::Recycle() {
    UIFormFloatCall::Recycle();
    // Without a remembered row, Select looks for the row that holds skillSelect, or takes the
    // first one if no skill was chosen.
    _Select = nullptr;
    Mathu::SetActive(ButtonStudy(), true);
}

void UIFormEntityInfo::OnClose() {
    if (IsDoomed()) return;
    // OnSkillReplace and OnSkillExit clear the flag before the form closes. Until then a try to
    // close just brings the hint.
    if (isStudySkill) return OnTipStudySkill();
    RunCall();
    // The callback is taken out of its field before it runs, so a second close cannot run it
    // again.
    std::exchange(CallExit, {})(save);
    // The level is gained whether or not the player waits for the bar.
    seq.Kill(true);
    UISystem::PushUIForm(this);
    // Saving comes last, so that what the exit callback changes is written too.
    PlayerSystem::SavePlayer();
}

void UIFormEntityInfo::SetStatePage(bool isState) {
    for (const auto& tab : ButtonPages) tab->SetInteractable(isState);
}

void UIFormEntityInfo::OnPage(UIEntityInfoType type) {
    // Learn mode swaps the buttons for moving and forgetting for those that learn, look and give
    // up.
    TFSkills.at(0)->SetActive(!isStudySkill);
    TFSkills.at(1)->SetActive(isStudySkill);
    for (int i = 0; i < std::ssize(TFPages); ++i) {
        const bool isCurrent = i == ToInt(type);
        TFPages[i]->SetActive(isCurrent);
        CGroups.at(i)->SetAlpha(isCurrent ? 1 : IdleTabAlpha);
        // The bool serves as the index: false picks colour 0 and true picks colour 1.
        ImagePages.at(i)->SetTint(ColorPages.at(isCurrent));
    }
    screens::Bounce(ImagePages.at(ToInt(type))->GetNode(), 0.1f, 0.3f);
    TFOthers.at(0)->SetActive(type != UIEntityInfoType::Skill);
    if (save) InitData(save, false);
    screens::PlayClick();
}

// The monster is taken by value, so callers such as OnPage may pass `save` itself.
void UIFormEntityInfo::InitData(SaveEntityPtr monster, bool isRefreshInfo) {
    save = std::move(monster);
    if (isRefreshInfo) InitCard();
    PartEntityImageColor->Init(ToInt(save->TypeClass()), screens::TintSeconds);
    InitInfo();
    InitDataSkill();
    InitTalent();
}

void UIFormEntityInfo::InitDataList(SaveEntityList List) {
    saveList = std::move(List);
    InitCard();
}

// While a skill is on offer there are no arrows, or another monster could learn it.
void UIFormEntityInfo::InitCard() {
    PartEntityInfo->Init(save, true);
    if (!isStudySkill) PartEntityInfo->Init(saveList, {this, &UIFormEntityInfo::OnStep});
}

void UIFormEntityInfo::OnStep(const SaveEntityPtr& monster) {
    // The relearn list and a running count belong to the monster that was shown before.
    anim.Kill();
    CloseStudySkilled();
    InitData(monster, false);
    // On a row that this monster leaves empty, the skill chosen before would stay described, and be the one forgotten.
    if (const auto row = Select(); row && !row->Data()) OnSelectSkill(SkillItems.front());
}

void UIFormEntityInfo::InitInfo() {
    InitBaseRows();
    InitStatRows();
    PartAttributeSliderExp->Init(screens::FractionText(save->Exp, save->ExpMax()), save->ProgExp());
}

void UIFormEntityInfo::InitBaseRows() {
    // The order must match PartBase. The array's type is deduced, so each entry has to be a
    // std::string.
    const std::array rows{Mathc::GetID(save->UID(), 3),    save->Data().Name, ElementsText(*save), save->TypeLevel(),
                          Format("{0}kg", save->Weight()), save->Text()};
    for (size_t i = 0; i < rows.size(); ++i) PartBase.at(i)->Init({rows[i]});
}

void UIFormEntityInfo::InitStatRows() {
    for (const DataEntityType stat : EntityStats) {
        const int row = StatIndex(stat);
        PartAttribute.at(row)->Init(
            {save->GetIndLevel(stat), StatText(*save, stat), std::to_string(save->GetStriveData(stat))});
        PartAttributeGradual.at(row)->Init(save->GetIndLevelIndex(stat));
    }
}

// A team code may name more talents than there are chips, or ones that do not exist.
void UIFormEntityInfo::InitTalent() {
    const std::string mainTalent = save->Talent();
    Talent->Init(DataSystem::IsTalent(mainTalent) ? mainTalent : GlobalSystem::Data().Entity_Default_Talent);

    Mathu::SetActive(Talents, false);
    auto chip = Talents.begin();
    for (const std::string& id : save->Talents) {
        // An unknown talent is skipped without using up a chip: of three ids with a bad second
        // one, the first and third fill chips 0 and 1.
        if (chip == Talents.end() || !DataSystem::IsTalent(id)) continue;
        Mathu::SetActive(*chip, true);
        (*chip++)->Init(id);
    }
}

bool UIFormEntityInfo::GetIsUp(const SaveEntity& monster, int level) {
    // Reaching the limit is enough: with Exp 80, a gain of 20 and ExpMax 100 the answer is true.
    return monster.GetExpAdd(level) + monster.Exp >= monster.ExpMax();
}

void UIFormEntityInfo::ShowExp(int exp, int max) {
    // As integers, 30 / 120 would give 0 and an empty bar instead of 0.25.
    PartAttributeSliderExp->Init(screens::FractionText(exp, max), static_cast<float>(exp) / static_cast<float>(max));
}

void UIFormEntityInfo::InitEXP(int level, Action onLevelComplete) {
    // Both values are read now and captured by copy, so the count stays steady when the caller
    // changes the monster. With Exp 80, a gain of 50 and ExpMax 100, the bar counts to 130 and
    // OnComplete then shows 30 of 100.
    const int end = save->Exp + save->GetExpAdd(level);
    const int max = save->ExpMax();
    Highlight(PartAttributeSliderExp->Text, 0.3f);
    anim.Kill();
    anim = engine::tween::Value(this, save->Exp, end, GainSeconds, [=, this](float exp) { ShowExp(exp, max); });
    // Prompts still waiting from an earlier gain are dropped, even if this gain brings no level.
    seq.Kill();
    if (!GetIsUp(*save, level)) return;

    anim.OnComplete({this, [=, this] { ShowExp(end - max, max); }});
    const Action showGrowth{this, [this] {
                                InitCard();
                                InitBaseRows();
                                InitStatRows();
                            }};
    // The prompts may outlive this form.
    const Action afterPrompts = Action::Unowned([showGrowth, onLevelComplete] {
        showGrowth();
        onLevelComplete();
    });
    // The interval equals the length of the count, so the growth and the prompts follow the full
    // bar. showGrowth runs again after the prompts, to draw what has changed by then.
    seq = engine::Tween::Sequence(this).AppendInterval(GainSeconds).AppendCallback(showGrowth);
    // The monster itself is captured, since `save` may hold another one when the callback runs.
    seq.AppendCallback({this, [monster = save, afterPrompts] { UISystem::EntityLevel(monster, afterPrompts); }});
}

void UIFormEntityInfo::InitStrive(DataEntityType type, int value) {
    const int row = StatIndex(type);
    // A type without a row of its own has nothing to animate.
    if (row < 0 || row >= std::ssize(PartAttribute)) return;
    const GlobalConfigData& config = GlobalSystem::Data();
    const int from = save->GetStriveData(type);
    // Two limits apply, one for the sum of all efforts and one for each stat. With 500 in all, 495
    // used, 250 per stat, `from` 100 and `value` 20, the room is 5 and the count ends at 105.
    const int room = config.Entity_Strive_MaxCount - save->StriveAll();
    const int end = std::clamp(from + std::min(value, room), 0, config.Entity_Strive_Max);

    const Ref<engine::Text> text = PartAttribute[row]->Texts.at(EffortText);
    anim.Kill();
    Highlight(text, 0.7f);
    anim = engine::tween::Value(this, from, end, GainSeconds,
                                [text](float effort) { text->SetText(std::to_string(static_cast<int>(effort))); });
    // The rows are read from the monster again, so the final number is the one stored there and
    // not the animated one.
    anim.OnComplete({this, &UIFormEntityInfo::InitStatRows});
}
