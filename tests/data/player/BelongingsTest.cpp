/*
 * Covers what the player owns: stacks of items, money and eggs in Bag, party and box in Party. The
 * tests act through PlayerSystem or the shared save record and then read that record back. Bag
 * describes its contents as a list of stack sizes, so a case shows at once how stacks were filled,
 * split or removed.
 */
#include "data/GameDataTest.h"

namespace {

using Counts = std::vector<int>;

class Bag : public GameDataTest {
protected:
    // Puts the stacks straight into the record, past AddItem, so a test can begin with sizes such
    // as 0 or 2500.
    static void Fill(const Counts& stacks) {
        Record().Items.clear();
        for (const int number : stacks) Record().Items.push_back(SaveItem::New("灵力碎片", number));
    }
    static Counts Stacks() {
        Counts stacks;
        for (const SaveItemPtr& stack : Record().Items) stacks.push_back(stack->Number);
        return stacks;
    }

    struct Case {
        Counts before;
        int amount;
        Counts after;
    };
};

TEST_F(Bag, AddingFillsStacksBeforeStartingAnother) {
    // 995 takes 4 of the 10 to reach 999 and the other 6 start a stack. 2500 put into an empty bag
    // stay together, but one more splits them: 2501 is 999 and 1502. Adding 0 starts no stack.
    for (const Case& c : {Case{{995}, 10, {999, 6}}, {{}, 2500, {2500}}, {{2500}, 1, {999, 1502}}, {{}, 0, {}}}) {
        Fill(c.before);
        PlayerSystem::AddItem(SaveItem::New("灵力碎片", c.amount));
        EXPECT_EQ(Stacks(), c.after);
    }
}

TEST_F(Bag, PayingTakesFromAsManyStacksAsNeeded) {
    // Paying 2000 uses both stacks of 999 and 2 of the 9, and the empty stack goes as well. A
    // price above what is there, 5 out of 3, takes everything.
    for (const Case& c : {Case{{5}, 2, {3}}, {{19, 6}, 20, {5}}, {{999, 0, 999, 9}, 2000, {7}}, {{3}, 5, {}}}) {
        Fill(c.before);
        PlayerSystem::RemoveDD_Kill(c.amount);
        EXPECT_EQ(Stacks(), c.after);
    }
    Fill({3, 7});
    // Given a stack instead of an amount to pay, the removal stays within it: 5 from the 3 must
    // not touch the 7.
    PlayerSystem::RemoveItem(Record().Items[0], 5);
    EXPECT_EQ(Stacks(), Counts{7});
}

TEST_F(Bag, TidyingMergesUpToTheStackLimit) {
    // 1200 in two stacks become 999 and 201, but a single stack that is already above the limit is
    // not split.
    for (const Case& c : {Case{{600, 600}, 0, {999, 201}}, {{300, 300, 300}, 0, {900}}, {{2500}, 0, {2500}}}) {
        Fill(c.before);
        Record().ClearItem();
        EXPECT_EQ(Stacks(), c.after);
    }
}

TEST_F(Bag, BattleItemsFindAQuickSlotAndReuseOneThatRanOut) {
    PlayerSystem::OrderItem({SaveItem::New("橙嗒果", 1), SaveItem::New("治疗瓶", 2)});
    // A reference, not a copy: the later checks must see this same slot run empty and be filled
    // again.
    const SaveBagItem& slot = *Record().ItemEquips[0];
    EXPECT_EQ(slot.Number(), 2);
    EXPECT_EQ(Record().Items[0]->ID, "治疗瓶");
    // An item that already has a slot is not given a second one, and 橙嗒果 is refused because it is
    // no battle item.
    EXPECT_EQ(Record().SetItemEquip(slot.Save(), 3), GlobalCacheData::EquipAlready);
    EXPECT_EQ(Record().SetItemEquip(Record().Items[1], 3), GlobalCacheData::EquipRefused);

    PlayerSystem::RemoveItem("治疗瓶", 2);
    EXPECT_FALSE(slot.IsHave());
    PlayerSystem::AddItem(SaveItem::New("木葫芦", 1));
    EXPECT_EQ(slot.ID, "木葫芦");
}

TEST_F(Bag, OneAdditionOfMoneyIsLimitedButAnAwardIsPaidInFull) {
    Record()._DD = "2999";
    PlayerSystem::AddDD(20000);
    // 9999 of the 20000 arrive: 2999 becomes 12998.
    EXPECT_EQ(Record()._DD, "12998");
    PlayerSystem::AddDD(-20000);
    // Taking money off is not limited like that. Were it cut to 9999, some would be left and
    // GetDD(0) would hold.
    EXPECT_FALSE(PlayerSystem::GetDD(0));
    PlayerSystem::OrderItem(SaveItem::New(27001));
    EXPECT_EQ(Record().DD(), 20000);
    PlayerSystem::RemoveDD_Skill(-30);
    EXPECT_EQ(PlayerSystem::DD_Skill(), 30);
}

TEST_F(Bag, EggsStackByContentsAndHatchByKind) {
    using Kind = SaveItemEntityType;
    // The two eggs with 6 share a stack and the one with 1 stands apart. The removal by name must
    // leave these stacks alone.
    for (const int vCount : {6, 6, 1}) PlayerSystem::AddItem(SaveItem::New("战小D", Kind::Star, vCount, 0));
    PlayerSystem::RemoveItem("闪光妖怪蛋", 1);
    EXPECT_EQ(Stacks(), (Counts{2, 1}));
    const SaveItem& egg = *Record().Items[0];
    EXPECT_EQ(egg.Gold(), 80);
    EXPECT_EQ(egg.Info(), "道具 (战小D)");
    const SaveEntityPtr hatched = egg.GetSaveEntity();
    // The egg still shows the retired name in its text, but what hatches has the current one.
    EXPECT_EQ(std::tuple(hatched->ID, hatched->Level, hatched->Talents[0]), std::tuple("战小龙", 5, "400"));
    EXPECT_EQ(hatched->GetIndScore(), 6);
    // A kind outside the known values gives the plain egg.
    EXPECT_EQ(SaveItem::New("", static_cast<Kind>(7), 0, 0)->ID, "妖怪蛋");

    for (const auto& [listed, species] : {std::pair{"战小龙", 3u}, {"战小龙 毛毛虫", 2u}}) {
        std::set<std::string> drawn;
        for (int draw = 0; draw < 40; ++draw)
            drawn.insert(SaveItem::New(listed, Kind::Random, 0, 0)->GetSaveEntity()->ID);
        // 40 draws are enough to meet each possible species: three when one name is listed, but
        // just the two named when there are two.
        EXPECT_EQ(drawn.size(), species);
    }
}

using Party = GameDataTest;

TEST_F(Party, MonstersFillThePartyThenTheBoxAndGetTheirOwnIdentity) {
    for (int count = 0; count < 325; ++count) {
        const SaveEntityPtr monster = Plain("毛毛虫", 1);
        // All get the same SID on purpose. The 325 different ones counted below show that
        // AddEntity hands out a new one on a clash.
        monster->SID = "same";
        ASSERT_EQ(Record().AddEntity(monster), count < 5 ? AddEntityType::Bag : AddEntityType::Box);
    }
    EXPECT_EQ(Record().GetUsedPlayerEntitySIDs(nullptr).size(), 325u);
    const SaveEntityPtr extra = Plain("熊小子", 1);
    // 5 places in the party and 320 in the box are taken, so the monster is turned away, yet its
    // species still enters the book.
    EXPECT_EQ(PlayerSystem::AddEntity(extra, EntityCatchType::None), AddEntityType::None);
    EXPECT_TRUE(PlayerSystem::GetEntityBook(extra->UID()));

    // Removal goes by SID and not by pointer: with the borrowed SID, `extra` frees place 31 though
    // it was never in the box. The next monster takes the first free place, 31 before 32.
    extra->SID = Record().EntityBox[31]->Save->SID;
    EXPECT_TRUE(Record().RemoveEntity(extra));
    EXPECT_TRUE(Record().RemoveEntity(Record().EntityBox[32]->Save));
    Record().AddEntity(extra);
    EXPECT_EQ(Record().EntityBox[31]->Save, extra);

    // Numbers outside the book must neither crash nor unlock anything.
    for (const int uid : {-1, 999}) {
        PlayerSystem::OnUnLockBook(uid);
        EXPECT_FALSE(PlayerSystem::GetEntityBook(uid));
    }
}

TEST_F(Party, MovingChangesTheOrderButNotPastTheEnds) {
    const SaveEntityPtr a = Plain("毛毛虫", 1), b = Plain("毛毛虫", 1), c = Plain("毛毛虫", 1);
    Record().AddEntity(a);
    Record().AddEntity(b);
    Record().OnEntityMoveUp(a);
    EXPECT_EQ(Record().Entitys(), (SaveEntityList{a, b}));
    // The moves carry `a` beyond `b` into the empty places of the party, and the surplus ones do
    // nothing. `c` then fills the first gap, which is why it ends up between the two.
    for (int move = 0; move < 9; ++move) Record().OnEntityMoveDown(a);
    Record().AddEntity(c);
    EXPECT_EQ(Record().Entitys(), (SaveEntityList{b, c, a}));
}

TEST_F(Party, CompactingTheBoxLeavesLockedMonstersWhereTheyAre) {
    const SaveEntityPtr locked = Plain("毛毛虫", 1), b = Plain("毛毛虫", 1), c = Plain("毛毛虫", 1);
    locked->IsLock = true;
    const auto& box = Record().EntityBox;
    box[1]->Save = locked;
    box[2]->Save = b;
    box[4]->Save = c;
    Record().OrderEntityBox();
    // The locked monster keeps place 1, so the others close up around it: `b` goes to 0 and `c` to
    // 2.
    for (int index = 0; const SaveEntityPtr& monster : SaveEntityList{b, locked, c, nullptr, nullptr}) {
        EXPECT_EQ(box[index++]->Save, monster);
    }
}

TEST_F(Party, ExperienceIsSharedOnlyWithTheLivingOffTheField) {
    struct Side : PlayerSide {
        void Init() override { Record().InitState(); }
        void InitEntity() override { fighter = Record().Entitys().front(); }
        bool IsComplete() const override { return fighter != nullptr; }
        bool IsOnField(const SaveEntityPtr& save) const override { return save == fighter; }
        SaveEntityPtr fighter;
    };
    // The side must be in the scene before CreatePlayer, which works with it.
    engine::World::SceneRoot().Add<Side>();
    PlayerSystem::CreatePlayer();
    for (int count = 0; count < 4; ++count) PlayerSystem::AddEntity(Plain("毛毛虫", 5), EntityCatchType::None);
    EXPECT_TRUE(PlayerSystem::IsLocal());

    const SaveEntityList party = Record().Entitys();
    party[2]->Recycle();
    PlayerSystem::AddShareExp(5, party[1]);
    // Of the four, the first is the fighter on the field, the second is the one handed to
    // AddShareExp and the third has fainted, so the 5 go to the fourth alone.
    for (const SaveEntityPtr& monster : party) EXPECT_EQ(monster->ExpShareAdd, monster == party[3] ? 5 : 0);
}

}  // namespace
