/*
 * Shows the party's slots as rows and runs the actions on the selected monster, held in save.
 * Opening fills the rows and selects the first monster; OnSelect then fills the card and wires the
 * buttons. Moving, looking and evolving lead to Reload, which keeps the same monster selected,
 * while a release goes back to the first one. The rows must be filled before a selection, because
 * RowOf finds a monster through them.
 */
#include "monsters/party/UIFormEntityBag.h"

#include "data/GlobalCache.h"
#include "data/config/GlobalSystem.h"
#include "data/monster/SaveEntity.h"
#include "data/player/PlayerSystem.h"
#include "engine/widgets/Button.h"
#include "frame/helpers/Mathu.h"
#include "monsters/ScreenHelpers.h"
#include "monsters/detail/UIFormEntityInfo.h"
#include "monsters/evolve/UIFormEntityEvolve.h"
#include "monsters/party/UIFormEntityBagItem.h"
#include "ui/UISystem.h"
#include "ui/parts/UIPartEntity.h"
#include "ui/parts/UIPartImageColor.h"

void UIFormEntityBag::Bind(engine::Binder& bind) {
    UIFormFloatCall::Bind(bind);
    bind("Items", Items);
    bind("Buttons", Buttons);
    bind("PartEntity", PartEntity);
    bind("PartEntityImageColor", PartEntityImageColor);
}

SaveEntityList UIFormEntityBag::Entitys() {
    return GlobalCache::Data().Entitys();
}

void UIFormEntityBag::Init() {
    UIFormFloatCall::Init();
    InitList();
    InitSelect();
}

void UIFormEntityBag::OnClose() {
    UIFormFloatCall::OnClose();
    UISystem::PushUIForm(this);
    // The move handlers call no save themselves; the new order is saved here on closing.
    GlobalCache::Save();
}

void UIFormEntityBag::InitList() {
    // Cleared first, because the loop below fills only taken slots and would leave an old monster
    // in a slot since emptied.
    for (const auto& row : Items) row->Recycle();
    for (const auto& slot : GlobalCache::Data().EntityBag) {
        // Rows go by the slot's own Index, not by its place in EntityBag.
        if (!slot->IsNull()) Items.at(slot->Index)->Init(*this, slot->Save);
    }
}

void UIFormEntityBag::InitSelect() {
    const SaveEntityList party = Entitys();
    Mathu::SetActive(PartEntity, !party.empty());
    Mathu::SetActive(Buttons, !party.empty());
    if (!party.empty()) OnSelect(*RowOf(party.front()));
}

void UIFormEntityBag::RefreshSelect() {
    if (const auto row = RowOf(save)) return OnSelect(*row);
    InitSelect();
}

Ref<UIFormEntityBagItem> UIFormEntityBag::RowOf(const SaveEntityPtr& monster) const {
    // Empty rows hold null, so a null monster would match the first of them; the test on return
    // turns that into no row.
    const auto row = std::ranges::find(Items, monster, [](const auto& each) { return each->Save(); });
    return monster && row != Items.end() ? *row : nullptr;
}

void UIFormEntityBag::OnSelect(UIFormEntityBagItem& option) {
    screens::PlayClick();
    for (const auto& row : Items) row->OnCancel();
    option.OnSelect();
    save = option.Save();
    PartEntity->Init(save, true);
    PartEntityImageColor->Init(ToInt(save->TypeClass()), screens::TintSeconds);

    using Form = UIFormEntityBag;
    // Handlers pair with Buttons by position, so reordering either one alone would swap actions.
    screens::Wire(Buttons, {{this, &Form::OnEntityMoveUp},
                            {this, &Form::OnEntityMoveDown},
                            {this, &Form::OnEntityLook},
                            {this, &Form::OnEntityEvolve},
                            {this, &Form::OnEntityExit}});
}

void UIFormEntityBag::Reload() {
    InitList();
    RefreshSelect();
}

void UIFormEntityBag::OnEntityMoveUp() {
    GlobalCache::Data().OnEntityMoveUp(save);
    Reload();
}

void UIFormEntityBag::OnEntityMoveDown() {
    GlobalCache::Data().OnEntityMoveDown(save);
    Reload();
}

void UIFormEntityBag::OnEntityLook() {
    // A boost bought there changes what the rows and the card show.
    UIFormEntityInfo::Open(save, {.List = Entitys(), .CallExit = {this, [this](const SaveEntityPtr&) { Reload(); }}});
}

void UIFormEntityBag::OnEntityEvolve() {
    screens::PlayClick();
    const auto form = UISystem::GetUIForm<UIFormEntityEvolve>();
    form->Init(save);
    form->InitReCall({this, &UIFormEntityBag::Reload});
}

void UIFormEntityBag::OnEntityExit() {
    const GlobalConfigString& texts = GlobalSystem::String();
    UISystem::GetTipSelect(texts._Text_UI_Entity_Exit, {this, &UIFormEntityBag::OnEntityExitCall}, true, true,
                           texts._Text_UI_Entity_Exit2);
}

void UIFormEntityBag::OnEntityExitCall() {
    const GlobalConfigString& texts = GlobalSystem::String();
    const auto canStandIn = [this](const SaveEntityPtr& other) { return other != save && !other->IsDie(); };
    // Someone else who can stand in must remain: with one other monster for which IsDie holds, the
    // release is refused. This comes ahead of the lock and the rarity question.
    if (std::ranges::none_of(Entitys(), canStandIn)) {
        UISystem::Refuse(texts._Text_UI_Entity_Exit3);
    } else if (save->IsLock) {
        UISystem::GetTip(texts._Text_UI_Entity_Exit5);
    } else if (UIPartEntity::IsRare(*save)) {
        UISystem::GetTipSelect(texts._Text_UI_Entity_Exit4, {this, &UIFormEntityBag::OrderEntityExit});
    } else {
        OrderEntityExit();
    }
}

void UIFormEntityBag::OrderEntityExit() {
    screens::PlayClick();
    // OrderItemExit runs only after a removal that succeeded.
    if (GlobalCache::Data().RemoveEntity(save)) PlayerSystem::OrderItemExit(1);
    InitList();
    // A released monster has no row any more, so the selection starts over at the leader.
    InitSelect();
}
