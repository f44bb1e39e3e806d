// One monster in full, on three pages: who it is, its stats and its skills. In learn mode it offers one skill and
// closes only once that is learnt or given up.
// The bodies are in UIFormEntityInfo.cpp (pages and gains), ...Skills.cpp and ...Boosts.cpp.
#pragma once

#include "data/records/Columns.h"
#include "engine/tween/Tween.h"
#include "frame/helpers/EntityPoolControl.h"
#include "ui/MonsterScreens.h"
#include "ui/forms/UIFormFloatCall.h"

class UIFormEntityInfoSkillItem;
class UIFormEntityInfoSkillStudyItem;
class UIFormEntityInfoTalentItem;

class UIFormEntityInfo : public UIFormFloatCall {
public:
    // A new form that shows the monster.
    static Ref<UIFormEntityInfo> Open(const SaveEntityPtr& save, const EntityInfoOptions& options = {});

    void Bind(engine::Binder& bind) override;
    void OnCreated() override;
    void Init() override;
    void Recycle() override;
    void OnClose() override;

    // `isRefreshInfo` also refills the card.
    void InitData(SaveEntityPtr monster, bool isRefreshInfo);
    // Lets the card's arrows step through the list.
    void InitDataList(SaveEntityList List);
    void OnPage(UIEntityInfoType type);
    void SetStatePage(bool isState);
    // Runs once on closing, with the monster shown last.
    void InitCallExit(EntityCallback call) { CallExit = std::move(call); }
    // Runs when the offered skill is really learnt. Set it after InitSkill.
    void InitStudySkillCall(Action call) { StudyCall = std::move(call); }

    // These two only show a gain, which the caller applies afterwards.
    void InitEXP(int level, Action onLevelComplete);
    void InitStrive(DataEntityType type, int value);
    // Whether the experience for that level would raise the monster's own.
    static bool GetIsUp(const SaveEntity& monster, int level);

    // Learn mode, on a new form or on the monster shown.
    void InitSkill(SaveEntityPtr monster, std::string id);
    void InitSkill(const DataSkill& skill);
    void OnSelectSkill(Ref<UIFormEntityInfoSkillItem> row);
    // Describes a skill; with `isSelect` it also becomes the one that moving and forgetting act on.
    void OnSelectSkill(const DataSkill& data, bool isSelect);
    void OnShowSkillStudy();

private:
    void InitCard();
    void InitInfo();
    void InitBaseRows();
    void InitStatRows();
    void InitTalent();
    void OnStep(const SaveEntityPtr& monster);
    void ShowExp(int exp, int max);

    void WireSkillButtons();
    void InitDataSkill();
    Ref<UIFormEntityInfoSkillItem> Select() const;
    void OnSkillReplace();
    void OnSkillLook();
    void OnSkillExit();
    void OnTipStudySkill();
    void OnSkillMove(int val);
    void OnSkillRemove();
    void InitStudySkilled();
    void CloseStudySkilled();

    void WireBoostButtons();
    void OnADTalent(int index);
    void OrderADTalent(int index);
    void OnADStrive(int index);
    void OnADStrive2(int index);
    void OrderADStrive(int index);
    void OnADStudy();
    void OrderADStudy();
    void OnShowTalent();

    Ref<Node> TFSkillInfo() const { return TFOthers.at(1); }
    Ref<Node> TFStudySkill() const { return TFOthers.at(2); }
    Ref<engine::Button> ButtonStudy() const { return ButtonSkills.at(2); }
    Ref<engine::Button> ButtonStudyClose() const { return ButtonSkills.at(3); }
    Ref<engine::Button> ButtonSkillExit() const { return ButtonSkillStudys.at(2); }

    // By UIEntityInfoType.
    std::vector<Ref<Node>> TFPages;
    std::vector<Ref<engine::Button>> ButtonPages;
    std::vector<Ref<engine::CanvasGroup>> CGroups;
    std::vector<Ref<engine::Image>> ImagePages;
    std::vector<Color> ColorPages;    // idle, current
    std::vector<Ref<Node>> TFOthers;  // what the first two pages share, the skill's numbers, the relearn panel

    Ref<UIPartEntity> PartEntityInfo;
    Ref<UIPartImageColor> PartEntityImageColor;
    std::vector<Ref<UIPartText>> PartBase;  // number, name, elements, rank, weight, description
    Ref<UIPartSlider> PartAttributeSliderExp;
    Ref<engine::Button> ButtonTalent;
    Ref<UIFormEntityInfoTalentItem> Talent;
    std::vector<Ref<UIFormEntityInfoTalentItem>> Talents;

    // By EntityStats.
    std::vector<Ref<UIPartText>> PartAttribute;  // each: grade, value, effort
    std::vector<Ref<UIPartTextColorArray>> PartAttributeGradual;
    std::vector<Ref<engine::Button>> ButtonADTalents, ButtonADStrives;

    std::vector<Ref<UIFormEntityInfoSkillItem>> SkillItems;
    std::vector<Ref<UIPartText>> PartSkill;  // identifier, power and kind, SP, numbers, description
    std::vector<Ref<UIPartImage>> PartSkillImage;
    Ref<engine::Text> SkillInfoTitle, TextStudySkill;
    std::vector<Ref<engine::Button>> ButtonSkills;           // show and hide the numbers; open and close relearning
    std::vector<Ref<Node>> TFSkills;                         // the two rows of buttons that follow
    std::vector<Ref<engine::Button>> ButtonSkillOperations;  // up, down, forget
    std::vector<Ref<engine::Button>> ButtonSkillStudys;      // learn, look, give up
    Ref<UIPartText> PartSkillInfo;
    Ref<UIFormEntityInfoSkillStudyItem> PrefStudySkill;
    Ref<engine::Button> ButtonADStudySkill;

    SaveEntityPtr save;
    SaveEntityList saveList;
    EntityPoolControl EPCStudy;
    Ref<UIFormEntityInfoSkillItem> _Select;  // the row chosen last
    const DataSkill* skillSelect = nullptr;
    bool isStudySkill = false;
    std::string studySkillID;
    EntityCallback CallExit;
    Action StudyCall;
    engine::Tween anim, seq;  // the gain on show, and the level-up prompts that wait for it
};
