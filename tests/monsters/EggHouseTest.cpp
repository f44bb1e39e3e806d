/*
 * Plays the egg house through its screens and then checks the record for what the taps did. The
 * tests on two screen sizes cover the long paths, from buying a membership to claiming a child;
 * the others each hold one rule about touches, room, payment, locks or pictures. Eggs come either
 * from the breeding form or straight from AddEgg, and time passes by PassHours or by visits from
 * the village. Where SavedParty is called, the record is reloaded from the file, so later checks
 * read what was really saved.
 */
#include "EggFixture.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Image.h"
#include "monsters/breeding/UIFormEntityEggSelect.h"

namespace {

using Tier = UIFormEggMemberType;
// Seconds to wait after a touch before its hours have come off the egg.
constexpr float ShakeEnds = 0.5f;
constexpr const char* CloseHouse = "UIFormEntityEgg.ButtonClose";

std::string BuyButton(Tier tier) {
    return fmt::format("UIFormEntityEggUp.Items[{}].ButtonBuy", ToInt(tier));
}

using EggHouse = EggFixture;

// The narrowest and the widest screen, on which every control must be within reach.
class EggHouseOnScreen : public EggFixture, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    EggHouseOnScreen() : EggFixture(GetParam().first, GetParam().second) {
        // Today's events have been seen, and do not open over the village.
        PlayerSystem::SetActiveShow();
    }

    void EnterFromVillage() {
        TapText("孵蛋屋");
        game.Tap("UIFormLevel.ButtonStart");
    }
};
// Each TEST_P runs once per size: 1280 by 720 is about 1.78 to 1, and 2340 by 1080 about 2.17 to
// 1.
INSTANTIATE_TEST_SUITE_P(Sizes, EggHouseOnScreen, testing::Values(std::pair(1280, 720), std::pair(2340, 1080)));

TEST_P(EggHouseOnScreen, AMemberBreedsWithEveryLockWaitsAndClaimsTheChild) {
    AddMonster("萝卜兔");
    // Pays for the membership at 8800 and the package at 10800, which leaves 400.
    Record().SetDD(20000);
    // One item for each of the six locks below; the talent potion is listed twice because two
    // talents are locked.
    const Names items{"性别药水", "遗传天赋药水", "遗传天赋药水", "遗传技能药水", "血量项圈", "物攻项圈"};
    for (const std::string& item : items) AddItem(item, 1);
    GlobalCache::LevelNodeUI() = "暖蛋小院";
    PlayerSystem::SetActiveShow();  // keeps the day's events from opening
    game.TapUntil("UIStartOpeningControl.TFMain", Quoted("开始冒险"));
    TapText("开始冒险");
    EnterFromVillage();
    Shot("egg-house-empty");
    // Two slots are open without a membership, so the third offers no button until one is bought.
    EXPECT_FALSE(game.IsVisible(Card(2, "ButtonPut")));

    game.Tap("UIFormEntityEgg.ButtonVip");
    Shot("egg-memberships");
    game.Tap(BuyButton(Tier::Vip));
    Dismiss("孵蛋屋VIP已开通。");
    Shot("egg-memberships-bought");
    game.Tap("UIFormEntityEggUp.ButtonClose");

    game.Tap(Card(2, "ButtonPut"));
    Shot("breeding-empty");
    PickParents();
    // The range of HP the child may get, from the father's 5 to the mother's 12.
    ExpectText("5-12");
    Lock("DropGender", "雌性");
    Lock("DropTalentMain", "锁定父方特性:不服输");
    Lock("DropTalent", "母方:闪光");
    Lock("DropSkill", "父方:十八连环掌");
    Lock("DropInd", "血量项圈");
    Lock("DropInd2", "物攻项圈");
    game.Tap(Panel("DropSkill"));
    Shot("breeding-list");
    TapText("母方:飞叶");
    Shot("breeding-question");
    // Declining the question keeps the earlier lock, which the child's last skill proves at the
    // end.
    game.Tap("UITipSelect.ButtonClose");
    Choose("DropVip", "黑钻套餐");
    Shot("breeding-full");
    game.Tap(Panel("ButtonEnter"));
    Dismiss("已放入孵蛋屋。");
    EXPECT_EQ(Record().DD(), 20000 - 8800 - 10800);
    for (const std::string& item : items) EXPECT_EQ(Record().GetItemNumber(item), 0) << item;
    // Both parents leave the party when the egg is laid; the rabbit remains.
    EXPECT_EQ(Record().Entitys().size(), 1u);

    const SaveEggPtr egg = Record().Eggs.at(0);
    EXPECT_EQ(egg->TypeEntity, SaveItemEntityType::Star);
    EXPECT_EQ((Names{egg->FatherID, egg->MotherID}), (Names{"熊教头", "苏苏"}));
    // A collar locks the parent with the higher value: the mother's HP of 12 beats 5, and the
    // father's attack of 16 beats 4.
    EXPECT_EQ((Names{egg->LockIndParentID, egg->LockIndParentID2}), (Names{"苏苏", "熊教头"}));
    // One entry per talent in the child's order: 400 comes from the mother, 110 and 111 from the
    // father.
    EXPECT_EQ(egg->InheritTalentParentIDs, (Names{"苏苏", "熊教头", "熊教头"}));

    ExpectText("剩余时间：1天0时");
    game.Tap(Icon(0));
    // The touch takes 6 of the 24 hours, which leaves the 18 that the visits below use up one by
    // one.
    game.Until(Quoted("-6时"), 1);
    game.Wait(0.15f);
    game.Shot("egg-touched.png");
    ExpectText("剩余时间：18时");
    // Each visit takes an hour.
    for (int visit = 0; visit < 18; ++visit) {
        // Checked before each visit, so an egg that is ready even an hour early fails the test.
        ExpectNoText("孵化完成");
        game.Tap(CloseHouse);
        EnterFromVillage();
    }
    TapText("领取");
    game.Until("UIFormEntityInfo");

    // The child stands ahead of the rabbit, in a place that a parent left. This call also reloads
    // the record, so the next line proves that the egg's removal was saved.
    const SaveEntityPtr child = SavedParty().at(0);
    EXPECT_TRUE(Record().Eggs.empty());
    EXPECT_EQ(child->ID, "熊小子");
    EXPECT_EQ(child->Level, 1);
    EXPECT_EQ(child->HPNow, child->HP());
    EXPECT_EQ(child->TypeGender(), Gender::Woman);
    EXPECT_EQ(child->Talent(), "509");
    // Only the first three talents are compared, because those are the inherited ones.
    EXPECT_EQ(Names(child->Talents.begin(), child->Talents.begin() + 3), (Names{"400", "110", "111"}));
    EXPECT_EQ(child->Skills.back(), "十八连环掌");
    EXPECT_EQ(child->IndHP(), 12);
    EXPECT_EQ(child->IndAtt(), 16);
}

TEST_P(EggHouseOnScreen, EggsOutlastTheMembershipThatOpenedTheirSlots) {
    using Kind = SaveItemEntityType;
    // These eggs go straight into the record, so slots 2 and 4 are filled although no membership
    // opens them.
    AddEgg(0, 144);
    AddEgg(1, 72, "铁钳将军", Kind::Boss);
    AddEgg(2, 60, "苏苏", Kind::Star);
    AddEgg(4, 24, "战小龙", Kind::Boss2);
    // Leaves 96, 24, 12 and 0 hours, so only the egg in slot 4 is ready.
    PassHours(48);
    Open<UIFormEntityEgg>();
    Shot("egg-house-full");

    // On an egg that is not ready this button cancels, after a question.
    game.Tap(Card(2, "ButtonGet"));
    TapText("确定");
    Dismiss("已取消孵蛋。");
    // The emptied slot is closed again, since only the egg kept it in use.
    EXPECT_FALSE(game.IsVisible(Card(2, "ButtonPut")));

    // Icons count the eggs, not the slots: with slot 2 empty, the third icon is the egg in slot 4.
    game.Tap(Icon(2));
    game.Wait(0.8f);
    Shot("egg-cracking");
    game.Wait(0.7f);
    Shot("egg-hatched");
    game.Tap("EggHatchScene");
    game.Expect("UIFormEntityInfo");
    EXPECT_EQ(SavedParty().back()->ID, "战小龙");
    EXPECT_EQ(Record().Eggs.size(), 2u);
}

TEST_F(EggHouse, TheStoryIsToldUntilItHasBeenHeardOnce) {
    Record().IsEggPlot = false;
    Open<UIFormEntityEgg>();
    game.Reach(CloseHouse, {"\"是的，婆婆\"", "\"我记下了\"", "\"要等多久呢？\"", "\"明白啦\"", "UITipPlot"});
    game.Tap(CloseHouse);
    Open<UIFormEntityEgg>();
    game.ExpectAbsent("UITipPlot");
    // The old woman tells the story again on request, even after it has been heard.
    game.Tap("UIFormEntityEgg.ButtonNPC");
    game.Expect("UITipPlot");
}

TEST_F(EggHouse, ATouchHelpsOnceADay) {
    const SaveEggPtr egg = AddEgg(0, 100);
    Open<UIFormEntityEgg>();
    // From 100 hours the first touch leaves 94 and the second, on the same day, changes nothing. A
    // day later 70 are left, and a new touch makes that 64.
    for (const auto& [hoursPassed, left] : {std::pair(0, 94), {0, 94}, {24, 64}}) {
        PassHours(hoursPassed);
        game.Tap(Icon(0));
        game.Wait(ShakeEnds);
        EXPECT_EQ(egg->LeftHour(), left);
    }
}

TEST_F(EggHouse, ATouchStaysWithItsEggWhenAnotherIsClaimedDuringTheShake) {
    const SaveEggPtr hatched = AddEgg(0, 0), touched = AddEgg(1, 50), other = AddEgg(2, 50);
    const auto form = Open<UIFormEntityEgg>();
    game.Tap(Icon(1));
    // The hours come off only when the shake ends, so the claim below falls in the middle of it.
    ASSERT_EQ(touched->LeftHour(), 50);
    // Claiming the first egg moves the others up one place. A touch that remembered its index
    // instead of its egg would now take 6 hours from the wrong one.
    form->ClaimEgg(hatched);
    game.Wait(ShakeEnds);
    EXPECT_EQ(touched->LeftHour(), 44);
    EXPECT_EQ(other->LeftHour(), 50);
}

TEST_F(EggHouse, WithoutRoomTheHatchlingStaysInItsEgg) {
    for (const auto* slots : {&Record().EntityBag, &Record().EntityBox}) {
        // One monster can fill all the slots, because only whether a slot is taken matters here.
        for (const SaveEntityBoxItemPtr& slot : *slots) slot->Save = father;
    }
    const SaveEggPtr egg = AddEgg(0, 0);
    Open<UIFormEntityEgg>();
    game.Tap(Card(0, "ButtonGet"));
    Dismiss("背包和仓库已满，无法领取。");
    EXPECT_TRUE(egg->IsReady());
}

TEST_F(EggHouse, AMembershipRenewsFromItsEndAndAnAdvertisementStandsInForItsPrice) {
    // Exactly the price of this tier, so the renewal later finds no money.
    Record().SetDD(18800);
    const auto form = Open<UIFormEntityEgg>();
    game.Tap("UIFormEntityEgg.ButtonVip");
    game.Tap(BuyButton(Tier::Svip));
    Dismiss("孵蛋屋SVIP已开通。");
    EXPECT_EQ(Record().DD(), 0);
    // Right after the purchase the tier cannot be bought again.
    EXPECT_FALSE(game.TryTap(BuyButton(Tier::Svip)));

    PassHours(68);
    // The hours passed behind the open form, which must be refreshed before it offers the renewal.
    form->Refresh();
    TapText("续期");
    ExpectText("嗒嗒币不足，是否看广告开通孵蛋屋SVIP？");
    WatchAd();
    // A term is 168 hours. After 68 of them 100 are left, and the renewal adds a full term to
    // these instead of starting anew.
    EXPECT_EQ(EggMembership::GetLeftHour(Tier::Svip), 100 + 168);
    EXPECT_EQ(form->GetUnlockSlotCount(), 4);
    // A membership counts only for the house it was bought in; another keeps its two slots.
    EXPECT_EQ(EggMembership::GetUnlockSlotCount(Record().GetEggHouse("别处")), 2);
    PassHours(268);
    EXPECT_EQ(form->GetUnlockSlotCount(), 2);
}

TEST_F(EggHouse, AdvertisementsStandInForALocksItemAndForThePrice) {
    AddMonster("萝卜兔");
    Open<UIFormEntityEgg>();
    game.Tap(Card(0, "ButtonPut"));
    PickParents();
    Lock("DropGender", "雄性");
    Dismiss("性别药水不足，无法锁定 雄性。");
    // The refused lock leaves no trace in the list, so the same entry can be chosen again.
    ExpectNoText("雄性");

    Choose("DropGender", "雄性");
    WatchAd();
    game.Tap("UITipAward.ButtonClose");
    game.Tap(Panel("ButtonEnter"));
    WatchAd();
    Dismiss("已放入孵蛋屋。");
    EXPECT_EQ(Record().Eggs.at(0)->Gender, Gender::Man);
    EXPECT_EQ(Record().GetItemNumber("性别药水"), 1);
    EXPECT_EQ(Record().DD(), 0);
}

TEST_F(EggHouse, TheStoreSellsTheLocksItemsAndTheHouseShowsWhatIsLeft) {
    Record().SetDD(9000);
    Open<UIFormEntityEgg>();
    game.Tap("UIFormEntityEgg.ButtonStore");
    Shot("egg-store");
    game.Tap("UIFormStoreItem[0].ButtonBuy");
    game.Reach("UIFormStore.ButtonClose", {"UITipAward.ButtonClose", "UITipHint.ButtonClose"});
    game.Tap("UIFormStore.ButtonClose");
    EXPECT_EQ(Record().GetItemNumber("性别药水"), 1);
    EXPECT_LT(Record().DD(), 9000);
    // The house under the store must show the new amount without being opened again.
    ExpectText(std::to_string(Record().DD()));
}

TEST_F(EggHouse, RandomTapsBreakNothing) {
    // Money, a ready egg and an unready one give the random taps more paths to reach.
    Record().SetDD(50000);
    AddMonster("萝卜兔");
    AddEgg(0, 0);
    AddEgg(3, 5);
    for (int visit = 0; visit < 4; ++visit) {
        Open<UIFormEntityEgg>()->OpenSelect(1);
        game.Monkey(60);
    }
}

TEST_F(EggHouse, OnlyTheGenderAndTheStatLocksShowAPictureForEachEntry) {
    Open<UIFormEntityEgg>();
    game.Tap(Card(0, "ButtonPut"));
    PickParents();
    const Node& panel = engine::World::Find<UIFormEntityEggSelect>()->GetNode();
    const auto drop = [&](std::string_view name) { return panel.FindChild(name)->Get<engine::Dropdown>(); };
    const auto pictures = [&](std::string_view name) {
        std::vector<const Sprite*> shown;
        for (const engine::Dropdown::Option& entry : drop(name)->Options()) shown.push_back(entry.sprite);
        return shown;
    };
    const auto icon = [](std::string_view name) {
        return engine::Resources::FindSprite(fmt::format("UI/Sprite/Icon/{}", name));
    };
    using Sprites = std::vector<const Sprite*>;

    EXPECT_EQ(pictures("DropGender"), (Sprites{icon("Unknown"), icon("Male"), icon("Female")}));
    Sprites collars{icon("Unknown")};
    for (const Stat stat : EntityStats) collars.push_back(GlobalSystem::Data().GetEggIndItem(stat)->Icon);
    EXPECT_EQ(pictures("DropInd"), collars);
    EXPECT_EQ(pictures("DropInd2"), collars);
    // The first entry of a list locks nothing. The main talent list adds the father's only one,
    // and the mother has none to offer.
    EXPECT_EQ(pictures("DropTalentMain"), Sprites(2, icon("Sparkle")));
    // One empty entry and three talents from each parent; those that both have are listed for
    // each.
    EXPECT_EQ(pictures("DropTalent"), Sprites(7, icon("Talent")));
    // One empty entry, two skills of the father and three of the mother.
    EXPECT_EQ(pictures("DropSkill"), Sprites(6, icon("Learn")));
    EXPECT_EQ(pictures("DropVip"), Sprites(4, icon("EggHouse")));

    // A change to no entry at all asks nothing and locks nothing.
    for (const int value : {-1, 3}) drop("DropGender")->OnValueChanged.Invoke(value);
    game.Step();
    game.ExpectAbsent("UITipSelect");
    EXPECT_EQ(drop("DropGender")->Value(), 0);
}

TEST_F(EggHouse, ACardShowsAGenderMarkAndAPictureOnlyWhenItHasThem) {
    Open<UIFormEntityEgg>();
    game.Tap(Card(0, "ButtonPut"));
    const Node& panel = engine::World::Find<UIFormEntityEggSelect>()->GetNode();
    const auto image = [&](std::string_view card, std::string_view name) {
        return panel.FindChild(card)->FindChild(name)->Get<engine::Image>();
    };
    // A null gender stands for an empty card, on which the picture must be missing as well as the
    // mark.
    const auto expectShown = [&](std::string_view card, const Sprite* gender) {
        SCOPED_TRACE(card);
        const Ref<engine::Image> mark = image(card, "ImageGen"), picture = image(card, "ImageIcon");
        EXPECT_EQ(mark->GetNode().IsActive(), gender != nullptr);
        EXPECT_EQ(mark->GetSprite(), gender);
        EXPECT_EQ(mark->Tint(), gender ? Color::White() : Color::Clear());
        EXPECT_EQ(picture->Tint(), gender ? Color::White() : Color::Clear());
        EXPECT_EQ(picture->GetSprite() != nullptr, gender != nullptr);
    };
    const auto icon = [](std::string_view name) {
        return engine::Resources::FindSprite(fmt::format("UI/Sprite/Icon/{}", name));
    };

    for (const char* card : {"Items", "ItemNew"}) expectShown(card, nullptr);
    game.Tap(Panel("Items[0].ButtonSelect"));
    game.Tap("UITipEntitySelect.ButtonEnter");
    expectShown("Items", icon("Male"));
    // The child's card stays empty until both parents are chosen.
    expectShown("ItemNew", nullptr);
    game.Tap(Panel("Items[1].ButtonSelect"));
    game.Tap("UITipEntitySelect.ButtonEnter");
    // No gender is locked, so the child's is still open.
    expectShown("ItemNew", icon("Unknown"));
}

TEST_F(EggHouse, ChangingAParentFreesTheLocks) {
    AddItem("遗传技能药水", 1);
    Open<UIFormEntityEgg>();
    game.Tap(Card(0, "ButtonPut"));
    PickParents();
    Lock("DropSkill", "父方:啃咬");
    ExpectText("父方:啃咬");
    // The skill belongs to the father, yet removing the mother frees it too.
    game.Tap(Panel("Items[1].ButtonCancel"));
    ExpectNoText("父方:啃咬");
    game.Tap(Panel("ButtonEnter"));
    Dismiss("请选择父母妖怪。");
    // Locking does not spend the item yet; that happens only when the egg is laid.
    EXPECT_EQ(Record().GetItemNumber("遗传技能药水"), 1);
}

}  // namespace
