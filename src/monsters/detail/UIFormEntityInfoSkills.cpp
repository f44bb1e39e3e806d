// The detail form's skill page: choosing and describing, moving and forgetting, learning and relearning.
#include "data/DataSystem.h"
#include "data/config/GlobalSystem.h"
#include "data/monster/SaveEntity.h"
#include "data/player/PlayerSystem.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "frame/audio/AudioSystem.h"
#include "frame/helpers/Mathu.h"
#include "monsters/ScreenHelpers.h"
#include "monsters/detail/SkillNumbers.h"
#include "monsters/detail/UIFormEntityInfo.h"
#include "monsters/detail/UIFormEntityInfoSkillItem.h"
#include "ui/UISystem.h"
#include "ui/parts/UIPartImage.h"
#include "ui/parts/UIPartText.h"

namespace {

bool HasRoomForSkill(const SaveEntity& monster) {
    // InitSkill picks the button's caption by this test and OnSkillReplace decides by it whether
    // to add or overwrite, so caption and effect agree.
    return std::ssize(monster.Skills) < GlobalSystem::Data().Skill_Number;
}

// The skill's place among those that the monster knows, or their end.
std::vector<std::string>::iterator FindKnown(SaveEntity& monster, const DataSkill* skill) {
    // A null skill, or one that the monster does not know, gives the end, so callers must check
    // before they erase.
    return skill ? std::ranges::find(monster.Skills, skill->ID) : monster.Skills.end();
}

}  // namespace

void UIFormEntityInfo::WireSkillButtons() {
    using Form = UIFormEntityInfo;
    screens::Wire(
        ButtonSkillOperations,
        {{this, [this] { OnSkillMove(-1); }}, {this, [this] { OnSkillMove(1); }}, {this, &Form::OnSkillRemove}});
    screens::Wire(ButtonSkillStudys,
                  {{this, &Form::OnSkillReplace}, {this, &Form::OnSkillLook}, {this, &Form::OnSkillExit}});
    // These two actions belong to the first two buttons. The other two are wired below through
    // their accessors.
    screens::Wire(ButtonSkills, {{this, &Form::OnShowSkillStudy}, {this, [this] { TFSkillInfo()->SetActive(false); }}});
    Mathu::AddButton(ButtonStudy(), {this, &Form::InitStudySkilled});
    Mathu::AddButton(ButtonStudyClose(), {this, &Form::CloseStudySkilled});
}

// The row chosen last wins, then the row that holds skillSelect. The result is null when no row
// holds it, so callers must check. The first row stands in while no skill has been chosen.
Ref<UIFormEntityInfoSkillItem> UIFormEntityInfo::Select() const {
    if (_Select) return _Select;
    if (!skillSelect) return SkillItems.front();
    const auto row = std::ranges::find(SkillItems, skillSelect, [](const auto& each) { return each->Data(); });
    return row == SkillItems.end() ? nullptr : *row;
}

// The selection stays with the row, whichever skill now stands there.
void UIFormEntityInfo::InitDataSkill() {
    for (size_t i = 0; i < SkillItems.size(); ++i) {
        // Rows are reused, so each is cleared first; otherwise those past the monster's last skill
        // would keep an old one.
        SkillItems[i]->Clear();
        if (i < save->Skills.size()) SkillItems[i]->Init(*this, save->Skills[i]);
    }
    if (const auto row = Select(); row && !save->Skills.empty()) OnSelectSkill(row);
}

void UIFormEntityInfo::OnSelectSkill(Ref<UIFormEntityInfoSkillItem> row) {
    // The row is stored first, because the other overload marks the rows by Select(). An empty row
    // is stored as well, but the description stays as it was.
    _Select = row;
    if (row->Data()) OnSelectSkill(*row->Data(), true);
}

void UIFormEntityInfo::OnSelectSkill(const DataSkill& data, bool isSelect) {
    if (isSelect) {
        // The address is kept, so `data` must be a lasting record and not a temporary.
        skillSelect = &data;
        for (const auto& row : SkillItems) row->SetSelected(row == Select());
    }
    SkillInfoTitle->SetText(data.Name);
    PartSkill.at(0)->Init({data.ID});
    PartSkill.at(1)->Init(
        {std::to_string(data.AttackSumInfo()), GlobalSystem::String().Dict_UI_Entity_AttackType[data.TypeAtt()]});
    PartSkill.at(2)->Init({std::to_string(data.PP())});
    PartSkill.at(4)->Init({data.Info});
    PartSkillImage.at(0)->Init(ToInt(data.TypeAtt()));

    const std::vector<std::string> blocks = SkillNumbers(data);
    PartSkill.at(3)->Init(blocks);
    for (size_t i = 0; i < blocks.size(); ++i) {
        // Empty blocks are hidden here. The blocks go by position, so the part needs at least as
        // many texts as there are blocks.
        Mathu::SetActive(PartSkill[3]->Texts.at(i), engine::CharacterCount(blocks[i]) > 3);
    }
}

// Opens the panel with the skill's numbers, not the relearn list. The relearn rows call it too
// when they are clicked.
void UIFormEntityInfo::OnShowSkillStudy() {
    TFSkillInfo()->SetActive(true);
}

void UIFormEntityInfo::OnSkillMove(int val) {
    std::vector<std::string>& skills = save->Skills;
    const auto known = FindKnown(*save, skillSelect);
    if (known == skills.end()) return;
    // The target is kept as an offset, since the erase invalidates `known`. Moving B down in A, B,
    // C, D gives 1 + 1 = 2, and inserting there after the erase gives A, C, B, D. At either end
    // the clamp puts the skill back in its place.
    const auto target = std::clamp<std::ptrdiff_t>(known - skills.begin() + val, 0, std::ssize(skills) - 1);
    skills.erase(known);
    skills.insert(skills.begin() + target, skillSelect->ID);
    screens::PlayClick();
    InitDataSkill();
}

void UIFormEntityInfo::OnSkillRemove() {
    // At least two skills are needed, so that one is left after the erase.
    if (save->Skills.size() < 2) {
        UISystem::Refuse("不能遗忘最后一个技能！");
        return;
    }
    if (const auto known = FindKnown(*save, skillSelect); known != save->Skills.end()) save->Skills.erase(known);
    screens::PlayClick();
    // The rows close up: when B is forgotten in A, B, C, its row shows C, and C becomes the
    // selected skill.
    InitDataSkill();
    OnSelectSkill(*skillSelect, true);
}

void UIFormEntityInfo::InitSkill(SaveEntityPtr monster, std::string id) {
    // The old callback is dropped here, so one set before this call would be lost.
    StudyCall = {};
    // The flag must be set before Init and InitData: they read it to lock the tabs, choose the
    // buttons and leave out the card's arrows.
    isStudySkill = true;
    studySkillID = std::move(id);
    Init();
    InitData(std::move(monster), true);
    // Init has turned to the Base page, so the skill page is opened after it.
    OnPage(UIEntityInfoType::Skill);

    const GlobalConfigString& texts = GlobalSystem::String();
    const auto label = ButtonSkillStudys.at(0)->GetNode().GetInChildren<engine::Text>();
    label->SetText(HasRoomForSkill(*save) ? texts._Text_Skill_Study_Button2 : texts._Text_Skill_Study_Button1);
    PartSkillInfo->Init({"是否学习 【" + DataSystem::GetSkill(studySkillID)->Name + "】？"});
}

void UIFormEntityInfo::InitSkill(const DataSkill& skill) {
    SetStatePage(false);
    Mathu::SetActive(ButtonStudy(), false);
    // The relearn list and the numbers panel are closed, so that the offer starts on the plain
    // skill page.
    TFStudySkill()->SetActive(false);
    TFSkillInfo()->SetActive(false);
    InitSkill(save, skill.ID);
}

void UIFormEntityInfo::OnSkillReplace() {
    // The flag is cleared below, so a second press while the success tip is open does not learn
    // the skill again.
    if (!isStudySkill) return;
    StudyCall();
    // This must happen before the tip calls OnClose, which refuses while the flag is set.
    isStudySkill = false;
    const DataSkill& skill = *DataSystem::GetSkill(studySkillID);
    if (HasRoomForSkill(*save)) {
        save->Skills.push_back(skill.ID);
    } else {
        // By the highlighted row: the described skill may be the offered one.
        const auto row = std::ranges::find(SkillItems, Select());
        // Row and skill share their index: with the third row highlighted, Skills[2] is
        // overwritten. If no row is found, the first skill is replaced.
        save->Skills.at(row == SkillItems.end() ? 0 : row - SkillItems.begin()) = skill.ID;
    }
    // What paid for the skill is saved as spent, so the skill must not wait for the form to close.
    PlayerSystem::SavePlayer();
    UISystem::GetTip("学习 【" + skill.Name + "】 成功了！", {this, &UIFormEntityInfo::OnClose});
    AudioSystem::Play(AudioUIType::Victory);
    InitDataSkill();
}

void UIFormEntityInfo::OnSkillLook() {
    // The offered skill becomes skillSelect, but `_Select` keeps its row, and that row decides
    // which skill is replaced.
    OnSelectSkill(*DataSystem::GetSkill(studySkillID), true);
    screens::PlayClick();
}

void UIFormEntityInfo::OnSkillExit() {
    // OnClose would answer with the hint if the flag were still set. StudyCall is not run, as
    // nothing was learnt.
    isStudySkill = false;
    screens::PlayClick();
    OnClose();
}

void UIFormEntityInfo::OnTipStudySkill() {
    UISystem::Refuse("是否放弃学习技能，请点击【放弃】按钮后退出！");
    screens::Bounce(ButtonSkillExit()->GetNode(), 0.1f, 0.3f);
    OnPage(UIEntityInfoType::Skill);
}

void UIFormEntityInfo::InitStudySkilled() {
    Mathu::SetActive(ButtonStudy(), false);
    TFStudySkill()->SetActive(true);
    // The rows of the last call go back to the pool first, or the list would grow with each
    // refresh.
    EPCStudy.Recycle();
    for (const std::string& id : DataSystem::GetSkillAll(save->Data().ID, save->Level)) {
        // The rows are fetched by their base type, whose two-argument Init reaches the relearn
        // version through the virtual one.
        EPCStudy.Get<UIFormEntityInfoSkillItem>()->Init(*this, id);
    }
    TextStudySkill->SetText(Format(GlobalSystem::String()._Text_Entity_StudySkilled, PlayerSystem::DD_Skill()));
}

void UIFormEntityInfo::CloseStudySkilled() {
    Mathu::SetActive(ButtonStudy(), true);
    TFStudySkill()->SetActive(false);
    // A click in the relearn list may have described another skill, so the selected one is
    // described again. The marks on the rows have not changed, hence `false`.
    if (skillSelect) OnSelectSkill(*skillSelect, false);
}
