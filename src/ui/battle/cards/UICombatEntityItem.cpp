/*
 * Fills a monster's status card and turns it between a status page and a buff page. Init ties the
 * card to its monster; after that Refresh writes the figures whenever it is called, while OnFrame
 * refills the buffs only as long as their page is up. A tap and a buff call both end in OnPage,
 * and IsAutoPage tells them apart, so that the timer started by a buff does not undo the player's
 * own choice.
 */
#include "ui/battle/cards/UICombatEntityItem.h"

#include "data/monster/SaveEntity.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "frame/helpers/Mathu.h"
#include "ui/battle/cards/UICombatEntityBuffItem.h"
#include "ui/battle/cards/UIMenuCombatControl.h"
#include "ui/parts/UIPartImage.h"
#include "ui/parts/UIPartImageColor.h"

namespace {
constexpr float DeadAlpha = 0.7f;
constexpr float GlideSeconds = 0.4f;
constexpr float AutoPageSeconds = 2;
// Beyond this many, the buffs' names leave no room for their icons; a narrow card has room for one name less.
constexpr size_t NamedBuffsMax = 3;
}  // namespace

// The last value asked for is kept in target, so a repeated Refresh with the same figure leaves a
// running glide alone. A new value ends the old glide first, since two of them would write to one
// slider, and starts from where the bar stands now, which avoids a jump.
void UICombatEntityItem::Bar::GlideTo(float value) {
    if (std::exchange(target, value) == value) return;
    glide.Kill();
    glide = engine::tween::Value(slider, slider->Value(), value, GlideSeconds,
                                 [bar = slider](float now) { bar->SetValue(now); });
}

void UICombatEntityItem::Bind(engine::Binder& bind) {
    bind("cGroup", cGroup);
    bind("TextName", TextName);
    bind("TextLevel", TextLevel);
    bind("TextSP", TextSP);
    bind("TextHP", TextHP);
    bind("ImageIcon", ImageIcon);
    bind("PartColor", PartColor);
    bind("PartClass", PartClass);
    bind("Slider", Slider.slider);
    bind("SliderHP", SliderHP.slider);
    bind("SliderExp", SliderExp.slider);
    bind("ButtonPage", ButtonPage);
    bind("TFPage", TFPage);
    bind("TF1", TF1);
    bind("TF2", TF2);
    bind("TFNoBuff", TFNoBuff);
    bind("PrefBuff", PrefBuff);
    bind("ShowBUffCountMax", ShowBUffCountMax);
}

void UICombatEntityItem::Init(Ref<UIMenuCombatControl> owner, const SaveEntityPtr& save) {
    control = owner;
    entity = save;
    Refresh();
    // The pool needs its prefab before the buff page can ask for a clone, so this comes ahead of
    // the page and of the buff call.
    EPCBuff.Reset(PrefBuff);
    Mathu::AddButton(ButtonPage, {this, [this] { OnPage(); }});
    OnPage(StatusPage);
    entity->AddBuffCall("UICombatEntityItem", {this, &UICombatEntityItem::OrderShowBuff});
}

void UICombatEntityItem::Refresh() {
    Mathu::SetActive(TF1, true);
    // A dead monster's card is only dimmed; the return skips the texts and bars below.
    if (entity->IsDie()) return cGroup->SetAlpha(DeadAlpha);

    // Even the species can change under a card: monsters evolve in the middle of a battle.
    TextName->SetText(entity->Name());
    ImageIcon->SetSprite(entity->Icon());
    RefreshElements();
    TextLevel->SetText(fmt::format("Lv{0}", entity->Level));
    TextSP->SetText(fmt::format("{0} / {1}", entity->SPNow(), entity->SP));
    TextHP->SetText(fmt::format("{0} / {1}", entity->HPNow, entity->HP()));
    Slider.GlideTo(entity->ProgSP());
    SliderHP.GlideTo(entity->ProgHP());
    SliderExp.GlideTo(entity->ProgExp());
}

void UICombatEntityItem::RefreshElements() {
    PartColor->Init(ToInt(entity->TypeClass()), 0);
    PartClass.at(0)->Init(ToInt(entity->TypeClass()));
    PartClass.at(1)->Init(ToInt(entity->TypeClass2()));
    // The second chip is filled in either case and hidden if the monster has a single element.
    // PartClass must hold both chips.
    Mathu::SetActive(PartClass[1], entity->IsTypeClass2());
}

void UICombatEntityItem::OnFrame() {
    if (IsPageState()) RefreshBuff();
}

void UICombatEntityItem::Fit(Vec2 size, bool compact, bool narrow) {
    GetNode().SetSize(size);
    // Kept because RefreshBuff decides from them whether buffs have room for names.
    isCompact = compact;
    isNarrow = narrow;
    Mathu::SetActive(TF2, !isCompact);
    for (const Ref<UIPartElementChip>& chip : PartClass) chip->ShowName(!narrow);
}

void UICombatEntityItem::OnPage() {
    // Clearing the flag disarms a timer still pending from a buff, so the page the player turned
    // to stays.
    IsAutoPage = false;
    OnPage(IsPageState() ? StatusPage : BuffPage);
}

void UICombatEntityItem::OnPage(int index) {
    PageIndex = index;
    Mathu::SetActive(TFPage, false);
    TFPage.at(index)->SetActive(true);
    // Fills the buff page in the same call, so it does not appear with the buffs of its last
    // showing.
    OnFrame();
}

void UICombatEntityItem::OrderShowBuff() {
    // The player opened the buff page himself, so it must not close on a timer.
    if (IsPageState() && !IsAutoPage) return;
    IsAutoPage = true;
    OnPage(BuffPage);
    Delay(AutoPageSeconds, [this] {
        if (IsAutoPage) OnPage(StatusPage);
    });
}

void UICombatEntityItem::RefreshBuff() {
    const std::shared_ptr<CombatBuff>& buffs = entity->Buff();
    // The setting is a last index, hence the + 1: with 4, seven buffs give five icons. No buff
    // object counts as no buffs.
    const size_t count = buffs ? std::min<size_t>(buffs->ListBuff.size(), ShowBUffCountMax + 1) : 0;
    while (ItemBuffs.size() < count) AddBuffItem();

    TFNoBuff->SetActive(count == 0);
    // Items are added but not removed here; those past the count are hidden and serve again later.
    for (size_t i = 0; i < ItemBuffs.size(); ++i) {
        Mathu::SetActive(ItemBuffs[i], i < count);
        if (i >= count) continue;
        const CombatBuffData& buff = buffs->ListBuff[i];
        ItemBuffs[i]->Init(buff);
        // With three buffs a wide card shows names and a narrow one does not, as its limit is 3 -
        // 1 = 2.
        ItemBuffs[i]->ShowName(!isCompact && count <= NamedBuffsMax - (isNarrow ? 1 : 0));
    }
}

void UICombatEntityItem::AddBuffItem() {
    ItemBuffs.push_back(EPCBuff.Get<UICombatEntityBuffItem>());
}
