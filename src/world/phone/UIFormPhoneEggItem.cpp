/*
 * Builds a list row by joining a map node, which gives the icon and name, with the saved house of
 * the same ID, which gives the state. Without a saved house the row shows a fixed text and takes
 * no input.
 */
#include "world/phone/UIFormPhoneEggItem.h"

#include "data/GlobalCache.h"
#include "data/config/GlobalSystem.h"
#include "data/records/DataMapItem.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/helpers/Mathu.h"
#include "monsters/eggs/EggMembership.h"
#include "monsters/eggs/Eggs.h"
#include "world/phone/UIFormPhone.h"
#include "world/phone/UIFormPhoneEggInfo.h"

namespace {

constexpr float UnvisitedAlpha = 0.5f;

// Null until the player has been there.
SaveEggHousePtr FindHouse(const std::string& id) {
    const auto& houses = GlobalCache::Data().EggHouses;
    const auto house = std::ranges::find(houses, id, &SaveEggHouse::ID);
    return house == houses.end() ? nullptr : *house;
}

// Needs a house that is not null. Of 5 eggs with 2 ready, the text gets 3 and 2, then the
// membership name, followed by the time left if there is a tier.
std::string StateOf(const SaveEggHousePtr& house) {
    const SaveEggList live = eggs::GetEggs(GlobalCache::Data().GetEggs(house->ID));
    const auto done = std::ranges::count_if(live, &SaveEgg::IsReady);
    const UIFormEggMemberType tier = EggMembership::GetNowMemberType(house);
    std::string membership = EggMembership::GetName(tier);
    if (tier != UIFormEggMemberType::None) membership += " " + EggMembership::GetLeftTimeText(tier, house);
    return Format(GlobalSystem::String()._UI_Phone_Egg_State, std::ssize(live) - done, done, membership);
}

}  // namespace

void UIFormPhoneEggItem::Bind(engine::Binder& bind) {
    bind("ImageIcon", ImageIcon);
    bind("TextName", TextName);
    bind("TextInfo", TextInfo);
    bind("ButtonInfo", ButtonInfo);
    bind("CGroup", CGroup);
}

void UIFormPhoneEggItem::Init(Ref<UIFormPhone> phone, const DataMapItem& node) {
    const SaveEggHousePtr house = FindHouse(node.ValueEggHouseID());
    ImageIcon->SetSprite(node.Icon);
    TextName->SetText(node.Name);
    TextInfo->SetText(house ? StateOf(house) : GlobalSystem::String()._UI_Phone_Egg_NoReached);
    // Alpha and interactability are set in both cases, since a reused row may have belonged to a
    // visited house before.
    CGroup->SetAlpha(house ? 1 : UnvisitedAlpha);
    CGroup->SetInteractable(house != nullptr);
    // The handler reads the house's ID when tapped, so it is added only where there is a house.
    if (house) Mathu::AddButton(ButtonInfo, {this, [phone, house] { phone->EggInfo->Open(house->ID); }});
}
