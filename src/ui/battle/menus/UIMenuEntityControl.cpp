/*
 * Lists the player's party as buttons and passes a press on to the battle's state control.
 * InitEntity builds the buttons anew, and Refresh then brings the existing ones up to date without
 * adding or dropping any. The menu's inherited Init must run first, as it supplies the prefab and
 * the control that takes the order.
 */
#include "ui/battle/menus/UIMenuEntityControl.h"

#include "data/GlobalCache.h"
#include "data/monster/SaveEntity.h"
#include "data/player/PlayerSystem.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "frame/helpers/Mathu.h"
#include "ui/battle/UIStateControl.h"

namespace {

constexpr float DeadAlpha = 0.4f;
enum StateColor { Ready, Busy, Dead };

// Asked both for the look of a button and at the press itself, so the two follow one rule.
bool CanSend(SaveEntity& entity) {
    return entity.IsGo() && PlayerSystem::IsGO;
}

}  // namespace

void UIOptionEntityItem::Bind(engine::Binder& bind) {
    bind("group", group);
    bind("Button", Button);
    bind("TextName", TextName);
    bind("TextInfo", TextInfo);
    bind("TextHP", TextHP);
    bind("TextLevel", TextLevel);
    bind("Image", Image);
    bind("ImageIcon", ImageIcon);
    bind("Slider", Slider);
    bind("Colors", Colors);
}

void UIOptionEntityItem::Init(Ref<UIMenuEntityControl> control, const SaveEntityPtr& save) {
    entity = save;
    // The call holds its own copies of both references, so a press sends the monster this button
    // was set up for.
    Mathu::AddButton(Button, {control, [control, save] { control->OnEntity(save); }});
    Refresh();
}

void UIOptionEntityItem::Refresh() {
    TextName->SetText(entity->Name());
    ImageIcon->SetSprite(entity->Icon());
    TextHP->SetText(fmt::format("HP：{0}/{1}", entity->HPNow, entity->HP()));
    TextInfo->SetText(fmt::format("SP：{0}/{1}", entity->SPNow(), entity->SP) +
                      fmt::format("\nEX：{0}/{1}", entity->Exp, entity->ExpMax()));
    TextLevel->SetText(fmt::format("Lv{0}", entity->Level));
    Slider->SetValue(entity->ProgHP());
    Button->SetInteractable(CanSend(*entity));
    group->SetAlpha(entity->IsDie() ? DeadAlpha : 1);
    // Death is tested first, so a dead monster is never coloured as ready or busy. The colour
    // leaves PlayerSystem::IsGO out: while that is false, a button can look ready and still not
    // take a press.
    Image->SetTint(Colors.at(entity->IsDie() ? Dead : entity->IsGo() ? Ready : Busy));
}

void UIMenuEntityControl::InitEntity() {
    Recycle();
    for (const SaveEntityPtr& entity : GlobalCache::Data().Entitys()) AddButton().Init(this, entity);
}

void UIMenuEntityControl::Refresh() {
    for (const Ref<UIOptionEntityItem>& item : list) item->Refresh();
}

void UIMenuEntityControl::OnEntity(const SaveEntityPtr& entity) {
    // Tested again because things may have changed since the last Refresh set the button.
    if (entity && CanSend(*entity)) Control->OrderEntity(entity);
}
