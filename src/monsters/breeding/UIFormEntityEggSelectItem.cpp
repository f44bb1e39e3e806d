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

namespace {

bool IsIndMax(int value) {
    return value >= GlobalSystem::Data().Entity_Indvi_Max;
}

std::string GetIndRange(int least, int most) {
    return least == most ? std::to_string(least) : Format("{0}-{1}", least, most);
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
    bind.Optional("ButtonSelect", ButtonSelect);
    bind.Optional("TextSelect", TextSelect);
    bind.Optional("ButtonCancel", ButtonCancel);
    bind.Optional("TFFilled", TFFilled);
    bind.Optional("TFEmpty", TFEmpty);
}

void UIFormEntityEggSelectItem::Init(const SaveEntityPtr& save) {
    if (!save) return Recycle();
    InitInfo(Format("{0} Lv{1}", save->Name(), save->Level), save->Data(), save->TypeGender(), save->Icon());
    InitInds(*save);
    InitSkills(save->Skills, false);
    InitTalents(save->Talent(), save->Talents, false);
}

void UIFormEntityEggSelectItem::InitPreview(const EggParents& parents, const EggInheritance& child) {
    const DataEntity* species = child.GetChildPreviewData();
    if (!species || !parents.CanBreedParents(false)) return Recycle();
    const Ids talentIDs = child.GetPreviewTalentIDs();
    InitInfo(species->Name + " 预览", *species, child.GetPreviewGender(), species->GetIcon(IsPreviewStar(talentIDs)));
    InitPreviewInds(parents, child.GetPreviewIndTypes());
    InitSkills({child.GetPreviewSkillID()}, true);
    InitTalents(child.GetPreviewTalentMainID(), talentIDs, true);
}

void UIFormEntityEggSelectItem::Recycle() {
    ShowFilled(false);
    TextName->SetText("空");
    TextEgg->SetText("");
    ImageIcon->SetSprite(nullptr);
    ImageGen->SetSprite(nullptr);
    for (const auto& row : Inds) row->Recycle();
    for (const auto& row : Skills) row->Recycle();
    TalentMain->Recycle();
    for (const auto& row : Talents) row->Recycle();
}

void UIFormEntityEggSelectItem::InitInfo(const std::string& name, const DataEntity& species,
                                         DataEntityGenderType gender, const Sprite* icon) {
    ShowFilled(true);
    TextName->SetText(name);
    TextEgg->SetText("蛋组：" + screens::GetEggName(species.TypeEgg()));
    InitGender(gender);
    ImageIcon->SetSprite(icon);
}

void UIFormEntityEggSelectItem::InitGender(DataEntityGenderType type) {
    const size_t index = ToInt(type);
    ImageGen->SetSprite(index < SpriteGens.size() ? SpriteGens[index] : nullptr);
}

void UIFormEntityEggSelectItem::InitInds(const SaveEntity& save) {
    for (const DataEntityType stat : EntityStats) {
        const int value = save.GetIndDataInt(stat);
        Inds.at(StatIndex(stat))->Init(breeding::GetIndName(stat), std::to_string(value), IsIndMax(value), false);
    }
}

void UIFormEntityEggSelectItem::InitPreviewInds(const EggParents& parents,
                                                const std::vector<DataEntityType>& lockIndTypes) {
    for (const DataEntityType stat : EntityStats) {
        const auto [least, most] = parents.GetIndBounds(stat);
        const bool isLock = std::ranges::count(lockIndTypes, stat) > 0;
        const std::string range = GetIndRange(isLock ? most : least, most);
        Inds.at(StatIndex(stat))->Init(breeding::GetIndName(stat), range, IsIndMax(most), isLock);
    }
}

void UIFormEntityEggSelectItem::InitSkills(const Ids& skillIDs, bool isInherit) {
    for (size_t i = 0; i < Skills.size(); ++i) Skills[i]->InitSkill(IdAt(skillIDs, i), isInherit);
}

void UIFormEntityEggSelectItem::InitTalents(const std::string& talentMainID, const Ids& talentIDs, bool isInherit) {
    TalentMain->InitTalent(talentMainID, isInherit);
    for (size_t i = 0; i < Talents.size(); ++i) Talents[i]->InitTalent(IdAt(talentIDs, i), isInherit);
}

void UIFormEntityEggSelectItem::ShowFilled(bool isFilled) {
    Mathu::SetActive(TFFilled, isFilled);
    Mathu::SetActive(TFEmpty, !isFilled);
}

bool UIFormEntityEggSelectItem::IsPreviewStar(const Ids& talentIDs) {
    return std::ranges::count(talentIDs, GlobalSystem::Data().Entity_Data_Star_ID) > 0;
}
