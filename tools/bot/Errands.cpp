/*
 * Carries out the chores between battles by tapping the game's forms, with targets worked out
 * mostly from the save record. BestSupply and IsWelcome decide what is worth doing, small helpers
 * turn the answer into a position in a list, and Hands taps that position. Shop, Tidy, PutFirst
 * and Give decide before their first tap, so with nothing to do they leave without opening a form.
 */
#include "bot/Errands.h"

#include "bot/Atlas.h"
#include "bot/Judgement.h"
#include "data/GlobalCache.h"
#include "data/player/PlayerSystem.h"
#include "data/save/SaveItem.h"
#include "data/save/SaveSlots.h"
#include "monsters/cure/UIFormCure.h"
#include "world/level/UIFormLevelItem.h"

namespace bot {

namespace {

using Kind = DataItemUseType;

constexpr struct {
    Kind kind;
    int number;
} Stock[] = {{Kind::Cure, 6}, {Kind::Catch, 5}};

// Bag and stores show one kind to a page, in the order of the list.
int PositionOnPage(const SaveItemList& items, const DataItem& item) {
    // Counts the entries of the same page ahead of the item: if the list holds a cure, a gourd and
    // a second cure, the second cure gets 1.
    const auto found = std::ranges::find(items, item.ID, &SaveItem::ID);
    return static_cast<int>(std::count_if(
        items.begin(), found, [&](const SaveItemPtr& other) { return other->TypeItemPage() == item.Type(); }));
}

// Gives the party's size for a monster that is not in it, so callers must pass a current partner.
int PositionInParty(const SaveEntityPtr& partner) {
    const SaveEntityList party = Party();
    return static_cast<int>(std::ranges::find(party, partner) - party.begin());
}

// Counts this one item, not its kind, so a bag full of another cure still leaves the best one
// short.
bool ShouldBuy(const DataItem* item, int number) {
    return item && PlayerSystem::GetItemNumber(item->ID) < number && PlayerSystem::GetDD(item->Gold());
}

}  // namespace

void Errands::Start(const DataMapItem& stage) {
    const auto entries = engine::World::FindAll<UIFormLevelItem>();
    // Stages are matched by address, so the caller must pass the table's own record and not a
    // copy.
    const auto entry = std::ranges::find(entries, &stage, [](const auto& each) { return each->Now(); });
    if (entry == entries.end()) throw playtest::Failure(stage.ID + " is not on offer");
    hands.Tap(fmt::format("UIFormLevelItem[{}].Button", entry - entries.begin()));
    hands.Tap("UIFormLevel.ButtonStart");
}

void Errands::Heal(const DataMapItem& cureCentre) {
    Start(cureCentre);
    hands.Tap("UIFormCure.Items[0]");
    hands.Tap("UIFormCure.ButtonClose");
}

void Errands::Shop(const DataMapItem& store) {
    const SaveItemList& goods = atlas::Map().GetStore(store.GetValue(0))->Items;
    // A trip starts only when the stock has run down to about half: fewer than 4 cures (6 / 2 + 1)
    // or fewer than 3 gourds (5 / 2 + 1).
    const auto isShort = [&](const auto& stock) {
        return ShouldBuy(BestSupply(stock.kind, goods), stock.number / 2 + 1);
    };
    if (std::ranges::none_of(Stock, isShort)) return;

    Start(store);
    for (const auto& [kind, number] : Stock) {
        const DataItem* item = BestSupply(kind, goods);
        // One short kind starts the trip, but each kind is filled to its full number: with 3 cures
        // and 4 gourds, both are bought.
        if (!ShouldBuy(item, number)) continue;
        hands.Tap(fmt::format("UIFormStore.ButtonPages[{}]", ToInt(kind)));
        // Asked again after each purchase, so it ends at the wanted number or as soon as GetDD
        // refuses the price.
        while (ShouldBuy(item, number)) {
            hands.Tap(fmt::format("UIFormStoreItem[{}].ButtonBuy", PositionOnPage(goods, *item)));
            hands.AnswerAllPrompts();
        }
    }
    hands.Tap("UIFormStore.ButtonClose");
}

void Errands::Tidy() {
    FetchFromBox();
    Equip(Kind::Cure, 0);
    Equip(Kind::Catch, 1);
}

void Errands::FetchFromBox() {
    const GlobalCacheData& record = GlobalCache::Data();
    const auto newcomer = std::ranges::find_if(record.EntityBox, [](const SaveEntityBoxItemPtr& slot) {
        return slot->Page == 0 && !slot->IsNull() && IsWelcome(*slot->Save);
    });
    if (newcomer == record.EntityBox.end()) return;
    // An empty slot counts as 0 and is filled first; otherwise the weakest partner makes room.
    const SaveEntityBoxItemPtr weakest = std::ranges::min(
        record.EntityBag, {}, [](const SaveEntityBoxItemPtr& slot) { return slot->IsNull() ? 0 : Worth(*slot->Save); });
    hands.Tap("\"仓库\"");
    hands.Tap(fmt::format("UIFormPCBox.list[{}]", (*newcomer)->Index));
    hands.Tap(fmt::format("UIFormPCBox.listBag[{}]", weakest->Index));
    hands.Tap("UIFormPCBox.ButtonClose");
}

void Errands::Equip(Kind kind, int slot) {
    const GlobalCacheData& record = GlobalCache::Data();
    const DataItem* item = BestSupply(kind, record.Items);
    if (!item || std::ranges::count(record.ItemEquips, item->ID, &SaveBagItem::ID) > 0) return;
    SelectInBag(*item);
    hands.Tap(fmt::format("UIFormBag.EquipItems[{}].Button", slot));
    hands.Tap("UIFormBag.ButtonClose");
}

void Errands::PutFirst(const SaveEntityPtr& leader) {
    if (PositionInParty(leader) == 0) return;
    hands.Tap("\"队伍\"");
    hands.Tap(fmt::format("UIFormEntityBag.Items[{}].Button", PositionInParty(leader)));
    // The position is read once, because each tap moves the leader up by one: from position 2 it
    // takes two taps.
    for (int steps = PositionInParty(leader); steps > 0; --steps) hands.Tap("\"上移\"");
    hands.Tap("UIFormEntityBag.ButtonClose");
}

bool Errands::Give(Kind kind, const SaveEntityPtr& partner) {
    const DataItem* item = BestSupply(kind, GlobalCache::Data().Items);
    if (!item) return false;
    SelectInBag(*item);
    hands.Tap(kind == Kind::Cure ? "UIFormBag.ButtonUse" : "UIFormBag.ButtonUse2");
    hands.Tap(fmt::format("UIFormCure.Items[{}]", PositionInParty(partner)));
    hands.AnswerAllPrompts();
    // It closes by itself after the last of a stack.
    if (Hands::IsOpen<UIFormCure>()) hands.Tap("UIFormCure.ButtonClose");
    hands.Tap("UIFormBag.ButtonClose");
    return true;
}

void Errands::SelectInBag(const DataItem& item) {
    hands.Tap("\"背包\"");
    hands.Tap(fmt::format("UIFormBag.ButtonPages[{}]", ToInt(item.Type())));
    hands.Tap(fmt::format("UIFormBagItem[{}].Button", PositionOnPage(GlobalCache::Data().Items, item)));
}

}  // namespace bot
