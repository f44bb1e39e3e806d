/*
 * Fills one breeding card, either from a parent's save or from what EggInheritance can already
 * tell about the child, and clears it when there is nothing to show. Both ways end in the same
 * Show methods and rows: a parent's skills and talents are passed as not inherited, the child's as
 * inherited, and the rows pick their colours from that. A card is refilled in place, so each way
 * of filling has to overwrite the name, picture, gender, stats, skills and talents that the last
 * one left.
 */
#include "monsters/breeding/UIFormEntityEggSelectItem.h"

#include "data/config/GlobalSystem.h"
#include "data/monster/SaveEntity.h"
#include "data/records/DataEntity.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/helpers/Mathu.h"
#include "monsters/ScreenHelpers.h"
#include "monsters/breeding/BreedingTexts.h"
#include "monsters/breeding/EggInheritance.h"
#include "monsters/breeding/UIFormEntityEggSelectRows.h"
#include "ui/parts/Slots.h"

namespace {

std::string GetIndValue(const SaveEntity& save, DataEntityType stat) {
    return std::to_string(save.GetIndDataInt(stat));
}

bool IsIndMax(const SaveEntity& save, DataEntityType stat) {
    return save.GetIndDataInt(stat) >= GlobalSystem::Data().Entity_Indvi_Max;
}

// One number when the bounds meet, otherwise both: 20 and 20 give "20", 12 and 25 give "12-25".
std::string GetIndRange(const EggParents& parents, DataEntityType stat) {
    const auto [least, most] = parents.GetIndBounds(stat);
    return least == most ? std::to_string(least) : Format("{0}-{1}", least, most);
}

// One parent at the maximum is enough to mark the whole range. Both parents are dereferenced, so
// both must be set.
bool IsIndRangeMax(const EggParents& parents, DataEntityType stat) {
    return IsIndMax(*parents.father, stat) || IsIndMax(*parents.mother, stat);
}

// The order of the tests matters: a selected monster reads as selected even when it cannot be
// selected, which is the pair of flags the preview passes.
const char* GetSelectCaption(const SaveEntityPtr& save, bool isSelected, bool canSelect) {
    if (!save) return "空";
    if (isSelected) return "已选择";
    return canSelect ? "切换" : "不可选";
}

// Empty beyond the list's end.
std::string IdAt(const std::vector<std::string>& ids, size_t index) {
    return index < ids.size() ? ids[index] : "";
}

}  // namespace

void UIFormEntityEggSelectItem::Bind(engine::Binder& bind) {
    bind("TextName", TextName);
    bind("TextEgg", TextEgg);
    bind("ImageIcon", ImageIcon);
    bind("ImageGen", ImageGen);
    bind("SpriteGens", SpriteGens);
    bind("Inds", Inds);
    bind("Skills", Skills);
    bind("TalentMain", TalentMain);
    bind("Talents", Talents);
    // A template may lack these, so code that uses them has to allow for an unset reference. The
    // bindings above are used without a check.
    bind.Optional("ButtonSelect", ButtonSelect);
    bind.Optional("TextSelect", TextSelect);
    bind.Optional("ButtonCancel", ButtonCancel);
    bind.Optional("TFFilled", TFFilled);
    bind.Optional("TFEmpty", TFEmpty);
}

void UIFormEntityEggSelectItem::Init(const SaveEntityPtr& save, bool isSelected, bool canSelect) {
    // The steps below dereference the save, so the empty case has to leave here.
    if (!save) return Recycle();
    InitButton(save, isSelected, canSelect);
    InitInfo(*save);
    InitInds(*save);
    InitSkills(*save);
    InitTalentMain(*save);
    InitTalents(*save);
}

void UIFormEntityEggSelectItem::InitButton(const SaveEntityPtr& save, bool isSelected, bool canSelect) {
    Mathu::RemoveButton(ButtonSelect);
    // A monster that is already selected cannot be tapped again, even if it could otherwise be
    // chosen.
    if (ButtonSelect) ButtonSelect->SetInteractable(save && canSelect && !isSelected);
    slots::SetText(TextSelect, GetSelectCaption(save, isSelected, canSelect));
}

void UIFormEntityEggSelectItem::InitInfo(SaveEntity& save) {
    ShowInfo(Format("{0} Lv{1}", save.Name(), save.Level), save.Data(), save.TypeGender(), save.Icon());
}

void UIFormEntityEggSelectItem::InitInds(const SaveEntity& save) {
    for (const DataEntityType stat : EntityStats) {
        // Rows are found by the stat's index, and at() throws if the template has too few of them.
        Inds.at(StatIndex(stat))
            ->Init(breeding::GetIndName(stat), GetIndValue(save, stat), IsIndMax(save, stat), false);
    }
}

void UIFormEntityEggSelectItem::InitSkills(const SaveEntity& save) {
    ShowSkills(save.Skills, false);
}

void UIFormEntityEggSelectItem::InitTalentMain(SaveEntity& save) {
    TalentMain->InitTalent(save.Talent(), false);
}

void UIFormEntityEggSelectItem::InitTalents(const SaveEntity& save) {
    ShowTalents(save.Talents, false);
}

void UIFormEntityEggSelectItem::InitPreview(const EggParents& parents, const EggInheritance& child) {
    const DataEntity* childData = child.GetChildPreviewData();
    // This check has to come before the stat rows, which dereference both parents, and before
    // childData is used.
    if (!childData || !parents.CanBreedParents(false)) return Recycle();
    // Fetched once, because both the picture and the talent rows depend on it.
    const Ids talentIDs = child.GetPreviewTalentIDs();
    InitButton(parents.father, true, false);
    InitPreviewInfo(*childData, child.GetPreviewGender(), talentIDs);
    InitPreviewInds(parents, child.GetPreviewIndTypes());
    InitPreviewSkills(child.GetPreviewSkillID());
    InitPreviewTalentMain(child.GetPreviewTalentMainID());
    InitPreviewTalents(talentIDs);
}

void UIFormEntityEggSelectItem::InitPreviewInfo(const DataEntity& childData, DataEntityGenderType gender,
                                                const Ids& talentIDs) {
    ShowInfo(childData.Name + " 预览", childData, gender, childData.GetIcon(IsPreviewStar(talentIDs)));
}

// A locked stat shows the single value of the better parent, an open one its range. With parents
// at 12 and 25 and bounds to match, a locked row reads "25" and an open one "12-25". If a stat is
// both locked and at its maximum, the row lets the lock colour win.
void UIFormEntityEggSelectItem::InitPreviewInds(const EggParents& parents,
                                                const std::vector<DataEntityType>& lockIndTypes) {
    for (const DataEntityType stat : EntityStats) {
        const bool isLock = std::ranges::count(lockIndTypes, stat) > 0;
        const std::string value =
            isLock ? std::to_string(parents.GetBestParentIndValue(stat)) : GetIndRange(parents, stat);
        Inds.at(StatIndex(stat))->Init(breeding::GetIndName(stat), value, IsIndRangeMax(parents, stat), isLock);
    }
}

void UIFormEntityEggSelectItem::InitPreviewTalentMain(const std::string& talentID) {
    TalentMain->InitTalent(talentID, true);
}

// The child's picture hangs on one talent named in the configuration: if it is among the preview
// talents, GetIcon gets true.
bool UIFormEntityEggSelectItem::IsPreviewStar(const Ids& talentIDs) {
    return EggInheritance::HasTalent(talentIDs, GlobalSystem::Data().Entity_Data_Star_ID);
}

void UIFormEntityEggSelectItem::ShowInfo(const std::string& name, const DataEntity& species,
                                         DataEntityGenderType gender, const Sprite* icon) {
    // Parent and preview both pass through here, so this is where a card that was cleared before
    // becomes a filled one again.
    ShowFilled(true);
    TextName->SetText(name);
    TextEgg->SetText("蛋组：" + screens::GetEggName(species.TypeEgg()));
    InitGender(gender);
    ShowIcon(icon);
}

void UIFormEntityEggSelectItem::ShowIcon(const Sprite* icon) {
    ImageIcon->SetSprite(icon);
    ImageIcon->SetTint(icon ? Color::White() : Color::Clear());
}

void UIFormEntityEggSelectItem::InitGender(DataEntityGenderType type) {
    // A value without a picture, whether outside the list or null in it, hides the gender image.
    // std::ssize keeps the comparison signed, so a negative index is caught too.
    const int index = ToInt(type);
    const Sprite* icon = index >= 0 && index < std::ssize(SpriteGens) ? SpriteGens[index] : nullptr;
    if (!icon) return RecycleGender();
    // RecycleGender switches the node off, so it has to be switched on again before the picture
    // can show.
    ImageGen->GetNode().SetActive(true);
    ImageGen->SetSprite(icon);
    ImageGen->SetTint(Color::White());
}

void UIFormEntityEggSelectItem::ShowSkills(const Ids& skillIDs, bool isInherit) {
    // The loop runs over the rows, not the list. With four rows and two skills the last two get an
    // empty identifier and show "?"; identifiers beyond the last row are not shown.
    for (size_t i = 0; i < Skills.size(); ++i) Skills[i]->InitSkill(IdAt(skillIDs, i), isInherit);
}

void UIFormEntityEggSelectItem::ShowTalents(const Ids& talentIDs, bool isInherit) {
    for (size_t i = 0; i < Talents.size(); ++i) Talents[i]->InitTalent(IdAt(talentIDs, i), isInherit);
}

void UIFormEntityEggSelectItem::ShowFilled(bool isFilled) {
    Mathu::SetActive(TFFilled, isFilled);
    Mathu::SetActive(TFEmpty, !isFilled);
}

// Resets every part, because the card may still hold another monster. Cleared rows read "-", which
// sets them apart from the "?" of something not yet known.
void UIFormEntityEggSelectItem::Recycle() {
    ShowFilled(false);
    TextName->SetText("空");
    TextEgg->SetText("");
    InitButton(nullptr, false, false);
    // Init does not switch this button on again; that is left to the panel.
    Mathu::SetActive(ButtonCancel, false);
    ShowIcon(nullptr);
    RecycleGender();
    RecycleInds();
    RecycleSkills();
    RecycleTalentMain();
    RecycleTalents();
}

void UIFormEntityEggSelectItem::RecycleGender() {
    ImageGen->SetSprite(nullptr);
    ImageGen->SetTint(Color::Clear());
    ImageGen->GetNode().SetActive(false);
}

void UIFormEntityEggSelectItem::RecycleInds() {
    for (const auto& row : Inds) row->Recycle();
}

void UIFormEntityEggSelectItem::RecycleSkills() {
    for (const auto& row : Skills) row->Recycle();
}

void UIFormEntityEggSelectItem::RecycleTalentMain() {
    TalentMain->Recycle();
}

void UIFormEntityEggSelectItem::RecycleTalents() {
    for (const auto& row : Talents) row->Recycle();
}
