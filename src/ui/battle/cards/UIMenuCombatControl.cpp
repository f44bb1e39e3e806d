/*
 * Keeps a status card for each monster on the field and colours the pips of both teams. Cards come
 * from two pools, one for TeamA and one for everyone else. The list serves the refresh of all
 * cards and the dict finds the card of a given monster, so adding and removing must change both. A
 * removal also fits the remaining foes' cards anew and recolours the pips.
 */
#include "ui/battle/cards/UIMenuCombatControl.h"

#include "battle/scene/SceneControl.h"
#include "data/GlobalCache.h"
#include "data/monster/SaveEntity.h"
#include "engine/widgets/Image.h"
#include "frame/helpers/LC.h"
#include "frame/helpers/Mathu.h"
#include "ui/battle/cards/UICombatEntityItem.h"

namespace {
enum PipColor { Alive, Dead, Vacant };
}

void UIMenuCombatControl::Bind(engine::Binder& bind) {
    bind("Pref", Pref);
    bind("TFs", TFs);
    bind("ListHL1", ListHL1);
    bind("ListHL2", ListHL2);
    bind("Colors", Colors);
    bind.Each("buff", [this](engine::Binder& row) {
        UICombatBuffData& buff = BuffDatas.emplace_back();
        row("ID", buff.ID);
        row("Icon", buff.Icon);
    });
    bind.Each("foes", [this](engine::Binder& row) {
        CardSize& size = CardSizes.emplace_back();
        row("Count", size.Count);
        row("Size", size.Size);
        row("IsCompact", size.IsCompact);
        row("IsNarrow", size.IsNarrow);
    });
}

void UIMenuCombatControl::Init() {
    Recycle();
    for (size_t i = 0; i < EPC.size(); ++i) EPC[i].Reset(Pref.at(i));
    OrderSetShow(false);
}

void UIMenuCombatControl::VSUpdate() {
    for (const Ref<UICombatEntityItem>& card : list) card->Refresh();
}

void UIMenuCombatControl::Recycle() {
    // The references go first, so VSUpdate cannot refresh a card that is back in its pool.
    list.clear();
    dict.clear();
    for (EntityPoolControl& cards : EPC) cards.Recycle();
}

void UIMenuCombatControl::AddEntity(const SaveEntityPtr& save, EntityTeamType type) {
    const Ref<UICombatEntityItem> card = CardsOf(type).Get<UICombatEntityItem>();
    card->Init(this, save);
    list.push_back(card);
    dict[save] = card;
    // Only the shared corner needs fitting; the player's card keeps the size of its prefab.
    if (type != EntityTeamType::TeamA) FitFoeCards();
}

void UIMenuCombatControl::RemoveEntity(const SaveEntityPtr& save, EntityTeamType type) {
    LC::P("销毁 RemoveEntity ；" + save->ID);
    // Extracting takes the entry out yet keeps the card at hand for the steps below. A monster
    // without a card gives an empty entry, so a second removal does nothing.
    const auto entry = dict.extract(save);
    if (!entry) return;
    std::erase(list, entry.mapped());
    CardsOf(type).Destroy(entry.mapped()->GetNode());
    // Counts the cards of the pool, so it has to follow Destroy.
    FitFoeCards();
    OrderShow();
}

// Takes the first size whose Count is enough, which relies on the ascending order. With Counts of
// 1, 2 and 4, three cards get the size for 4, and five fall back to the last. CardSizes must not
// be empty.
void UIMenuCombatControl::FitFoeCards() {
    const std::vector<Ref<Node>>& cards = CardsOf(EntityTeamType::TeamB).Objs;
    const auto fits = std::ranges::find_if(CardSizes, [&](const CardSize& s) { return s.Count >= std::ssize(cards); });
    const CardSize& size = fits != CardSizes.end() ? *fits : CardSizes.back();
    for (const Ref<Node>& card : cards) card->Get<UICombatEntityItem>()->Fit(size.Size, size.IsCompact, size.IsNarrow);
}

void UIMenuCombatControl::OrderSetShow(int index, bool state) {
    Mathu::SetActive(index == 0 ? ListHL1 : ListHL2, state);
}

void UIMenuCombatControl::OrderSetShow(bool state) {
    Mathu::SetActive(TFs, state);
    // Comes after the rows are switched on, since it may hide the opponent's again.
    OrderShow();
}

void UIMenuCombatControl::OrderShow() {
    OrderShow(GlobalCache::Data().Entitys(), true);
    // Returns before the opponent's team is read. Within this class only OrderSetShow(true) brings
    // the row back.
    if (SceneControl::IsOverNPC()) return TFs.at(1)->SetActive(false);
    OrderShow(SceneControl::EntitysNPC(), false);
}

void UIMenuCombatControl::OrderShow(const SaveEntityList& Entitys, bool isPlayer) {
    const std::vector<Ref<engine::Image>>& pips = isPlayer ? ListHL1 : ListHL2;
    for (size_t i = 0; i < pips.size(); ++i) {
        // The size is tested first, which keeps the index in range: with six pips and four
        // monsters, the last two are Vacant.
        pips[i]->SetTint(Colors.at(i >= Entitys.size() ? Vacant : Entitys[i]->IsDie() ? Dead : Alive));
    }
}
