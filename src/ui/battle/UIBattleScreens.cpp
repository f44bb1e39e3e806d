/*
 * Passes the battle's requests on to the interface that is on screen. Orders about monsters, speed
 * and turns of the battle go to the UIStateControl from UISystem::SC(), while tips, level-ups and
 * floating texts go to UISystem. Nothing is stored here, so the battle interface must exist when
 * an order is forwarded; removal alone allows for its absence.
 */
#include "ui/battle/UIBattleScreens.h"

#include "battle/fighter/EntityBase.h"
#include "ui/UISystem.h"
#include "ui/battle/UIStateControl.h"
#include "ui/floating/UIFloatingDialogue.h"
#include "ui/floating/UIFloatingText.h"
#include "ui/forms/UIFormFloatCall.h"
#include "ui/tips/UITipHP.h"

void UIBattleScreens::OrderAddEntity(const SaveEntityPtr& save, EntityTeamType type) {
    UISystem::SC()->OrderAddEntity(save, type);
}

void UIBattleScreens::OrderRemoveEntity(const SaveEntityPtr& save, EntityTeamType type) {
    // When a scene ends, the interface goes before the monsters do.
    if (const Ref<UIStateControl> control = UISystem::SC()) control->OrderRemoveEntity(save, type);
}

void UIBattleScreens::OnShowNPC() {
    UISystem::SC()->OnShowNPC();
}

void UIBattleScreens::SetGameSpeed(int speed) {
    UISystem::SC()->SetGameSpeed(speed);
}

void UIBattleScreens::RefreshGameState() {
    UISystem::SC()->RefreshGameState();
}

void UIBattleScreens::InitPlayer() {
    UISystem::SC()->InitPlayer();
}

void UIBattleScreens::OrderReturnMain() {
    UISystem::SC()->OrderReturnMain();
}

void UIBattleScreens::BeginEntityLevelFlow() {
    UISystem::SC()->BeginEntityLevelFlow();
}

// The returned timeline is dropped, as the sequence belongs to the scene and its last step resumes
// the battle itself.
void UIBattleScreens::EntityLevel(const Fighter& entity, int oldLevel, int newLevel, int upLevel) {
    UISystem::EntityLevel(entity, oldLevel, newLevel, upLevel);
}

// `closed` must hold a callback, since it runs at once if no form opens and otherwise when the
// form closes.
void UIBattleScreens::ShowEntityInfo(const SaveEntityPtr& save, Action closed) {
    const Ref<UIFormFloatCall> form = MonsterScreens::Get().OpenInfo(save, {.Page = UIEntityInfoType::Attribute});
    if (!form) return closed();
    form->InitReCall(std::move(closed));
}

void UIBattleScreens::GetTipMin(const std::string& info) {
    UISystem::GetTipMin(info);
}

void UIBattleScreens::GetCombatTip(Ref<EntityBase> entity, const std::string& info, float timer) {
    UISystem::GetCombatTip(entity, info, timer);
}

void UIBattleScreens::ShowHP(Vec2 point, int value, DataAttackType type, const std::string& info) {
    const Ref<UITipHP> tip = UISystem::GetUITip<UITipHP>();
    // The tip is placed at the world point before Init fills in the number.
    tip->SetPositionWord(point);
    tip->Init(static_cast<float>(value), type, info);
}

void UIBattleScreens::ShowDialogue(Vec2 point, const std::string& info, int length) {
    UISystem::GetUI<UIFloatingDialogue>(UICSLayer::LayerPlayerBefore)->Init(point, info, length);
}

// Hands out the node instead of the text, so the battle can hold it without knowing the UI class.
Ref<Node> UIBattleScreens::GetFloatingText(Vec2 point, const std::string& info) {
    const Ref<UIFloatingText> text = UISystem::GetUI<UIFloatingText>(UICSLayer::LayerPlayerBefore);
    text->Init(point, info);
    return text->GetNode();
}

void UIBattleScreens::PushFloatingText(Ref<Node> text) {
    // The node must carry a UIFloatingText, as those from GetFloatingText do.
    text->Get<UIFloatingText>()->Push();
}
