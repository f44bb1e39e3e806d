/*
 * Runs the party form in two modes that share the slots and the tap handler. In cure mode a tap
 * heals the whole party and the slots animate it. In item mode a tap goes through OnSelect, which
 * checks the stack, lets the item be refused, and then applies it, takes one from the stack and
 * repaints. Skill items leave that path early and are taken only through a callback from the
 * detail form. The tapped monster is kept in `entity`, which the item steps read instead of taking
 * it as an argument.
 */
#include "monsters/cure/UIFormCure.h"

#include "data/DataSystem.h"
#include "data/GlobalCache.h"
#include "data/config/GlobalSystem.h"
#include "data/monster/SaveEntity.h"
#include "data/player/PlayerSystem.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/audio/AudioSystem.h"
#include "frame/helpers/Mathu.h"
#include "monsters/cure/UIFormCureItem.h"
#include "monsters/detail/UIFormEntityInfo.h"
#include "ui/UISystem.h"

namespace {

// Effort is refused only when nothing at all could change. A negative item needs some effort to
// take away; any other is stopped first by the total and then by the cap of its own stat. If that
// cap were 100, a stat at 98 would still accept an item worth 10.
std::string EffortRefusal(const SaveEntity& monster, const DataItem& item) {
    const GlobalConfigData& config = GlobalSystem::Data();
    const GlobalConfigString& texts = GlobalSystem::String();
    const int effort = monster.GetStriveData(item.TypeStrive());
    if (item.Value() < 0) return effort <= 0 ? texts._Text_UI_Item_Strive_Remove : "";
    if (monster.StriveAll() >= config.Entity_Strive_MaxCount) return texts._Text_UI_Item_Strive_Sum;
    return effort >= config.Entity_Strive_Max ? texts._Text_UI_Item_Strive : "";
}

}  // namespace

void UIFormCure::Bind(engine::Binder& bind) {
    UIFormFloatCall::Bind(bind);
    bind("Items", Items);
    bind("TextTip", TextTip);
    bind("TextItem", TextItem);
    bind("ImageItem", ImageItem);
    bind("TFCureMode", TFCureMode);
    bind("TFItemMode", TFItemMode);
    bind("IsAutoClose", IsAutoClose);
}

void UIFormCure::OnCreated() {
    UIFormFloatCall::OnCreated();
    // Until Init fills them, the slots take no taps.
    OnSelectCancel();
}

void UIFormCure::Init(UIFormCureType type) {
    Init();
    Type = type;
    RefreshState();
}

void UIFormCure::Init(SaveItemPtr stack, bool opensDetail) {
    save = std::move(stack);
    isOpenUI = opensDetail;
    isUsedUp = false;
    // The stack has to be stored before Init runs, because RefreshState reads its name and number
    // in item mode.
    ImageItem->SetSprite(save->Data().Icon);
    TextItem->SetText(save->Info());
    Init(UIFormCureType::Item);
}

void UIFormCure::Recycle() {
    UIFormFloatCall::Recycle();
    for (const auto& slot : Items) slot->Recycle();
}

// The forms that this one opens call back into it, perhaps after it has closed beneath them.
void UIFormCure::OnClose() {
    if (IsDoomed()) return;
    UIFormFloatCall::OnClose();
    isOpenUI = false;
    PlayerSystem::SavePlayer();
    UISystem::PushUIForm(this);
}

void UIFormCure::RefreshState() {
    // RefreshUI is handed to other forms as a callback, so this can run after the form is gone.
    if (IsDoomed()) return;
    const SaveEntityList party = GlobalCache::Data().Entitys();
    for (size_t i = 0; i < Items.size(); ++i) {
        // Recycling first empties the slots beyond the party's end and stops any healing still
        // running in the others.
        Items[i]->Recycle();
        if (i < party.size()) Items[i]->Init(*this, party[i]);
    }
    const GlobalConfigString& texts = GlobalSystem::String();
    Mathu::SetActive(TFCureMode, Type == UIFormCureType::Cure);
    Mathu::SetActive(TFItemMode, Type == UIFormCureType::Item);
    // Cure mode has to leave here, since `save` is set only when the form is opened with a stack.
    if (Type == UIFormCureType::Cure) return TextTip->SetText(texts._Text_UI_Cure);

    const std::string& name = save->Data().Name;
    TextTip->SetText(Format(texts._Text_UI_Cure3, name, save->Number));
    // The flag is touched only at zero. The use that takes the number from 1 to 0 finds it false,
    // sets it and asks whether to leave; later repaints find it true and stay quiet.
    if (save->Number > 0 || std::exchange(isUsedUp, true)) return;
    UISystem::GetTipSelect(Format(texts._Text_UI_Cure_Exit, name), {this, &UIFormCure::OnOver}, false);
}

bool UIFormCure::OnSelect(UIFormCureItem& slot) {
    // Copied before anything else, because Apply repaints the form, and that recycles the slot and
    // clears its own pointer.
    entity = slot.save;
    if (Type == UIFormCureType::Cure) {
        CureAll();
        return false;
    }
    if (save->Number <= 0) return false;
    const DataItem& item = save->Data();
    if (item.Type() == DataItemUseType::Skill) {
        OfferSkill(item);
        return false;
    }
    if (const std::string reason = Refusal(item); !reason.empty()) {
        UISystem::GetTip(reason);
        return false;
    }
    // UseTalent changes the monster itself, so it comes after the refusal check, and a failure
    // must stop before Apply takes the item.
    if (item.Type() == DataItemUseType::Talent && !UseTalent(item)) return false;
    // The detail form is opened while the monster still has its values from before the item.
    if (isOpenUI) ShowGain(item);
    Apply(item);
    return !isOpenUI;
}

void UIFormCure::CureAll() {
    // Blocks taps on all slots while the bars fill; each filled slot frees itself when its
    // animation ends. RefreshState is not called here, as it would set the bars to the new HP at
    // once and leave nothing to animate.
    OnSelectCancel();
    GlobalCache::CureEntity();
    for (const auto& slot : Items) slot->OnSelect();
    AudioSystem::Play(AudioUIType::Victory);
}

std::string UIFormCure::Refusal(const DataItem& item) const {
    const GlobalConfigString& texts = GlobalSystem::String();
    switch (item.Type()) {
        case DataItemUseType::Cure: return entity->ProgHP() >= 1 ? texts._Text_UI_Item_Cure : "";
        case DataItemUseType::Strive: return EffortRefusal(*entity, item);
        case DataItemUseType::Exp:
            return entity->Level >= GlobalSystem::Data().Entity_Level_Max ? texts._Text_UI_Item_Exp : "";
        // Other kinds are not judged here; a talent gets its answer from UseTalent.
        default: return "";
    }
}

bool UIFormCure::UseTalent(const DataItem& item) {
    const GlobalConfigString& texts = GlobalSystem::String();
    const int answer = entity->SetTalentUse(item.Add());
    if (answer != SaveEntity::TalentSet) {
        UISystem::GetTip(answer == SaveEntity::TalentAlready ? texts._Text_UI_Item_Talent3
                                                             : texts._Text_UI_Item_Talent);
        return false;
    }
    const std::string& talent = DataSystem::GetTalent(item.Add())->Name;
    UISystem::GetTip(Format(texts._Text_UI_Item_Talent2, item.Name, entity->Name(), talent));
    return true;
}

// The book is used up only if the skill is really learnt.
void UIFormCure::OfferSkill(const DataItem& item) {
    const auto form = UISystem::EntitySkill(entity, item.Add()).As<UIFormEntityInfo>();
    form->InitReCall({this, &UIFormCure::OnOver});
    form->InitStudySkillCall({this, &UIFormCure::RemoveItem});
}

void UIFormCure::ShowGain(const DataItem& item) {
    const bool isEffort = item.Type() == DataItemUseType::Strive;
    // Only effort and experience have something to show; for other items no form is opened.
    if (!isEffort && item.Type() != DataItemUseType::Exp) return;
    const auto form = UIFormEntityInfo::Open(entity);
    form->InitReCall({this, &UIFormCure::OnOver});
    if (!isEffort) return form->InitEXP(item.AddValue(), {this, &UIFormCure::RefreshUI});
    form->OnPage(UIEntityInfoType::Attribute);
    form->InitStrive(item.TypeStrive(), item.Value());
}

void UIFormCure::Apply(const DataItem& item) {
    // The detail form, where it was opened, raises the level-up prompts itself.
    const bool isLevelUp =
        !isOpenUI && item.Type() == DataItemUseType::Exp && UIFormEntityInfo::GetIsUp(*entity, item.AddValue());
    GlobalCache::UseItem(entity, item);
    RemoveItem();
    if (isLevelUp) UISystem::EntityLevel(entity, {this, &UIFormCure::RefreshUI});
    AudioSystem::Play(AudioUIType::Victory);
    // Comes after RemoveItem, so that the tip shows the new number and notices an empty stack.
    RefreshState();
}

void UIFormCure::RemoveItem() {
    PlayerSystem::RemoveItem(save, 1);
}

void UIFormCure::OnSelectCancel() {
    for (const auto& slot : Items) slot->OnCancel(false);
}
