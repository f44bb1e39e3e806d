/*
 * Follows an egg from the choice of parents to the order. Breed turns the fixture's two parents
 * and a set of locks into a child, and the first tests read the inherited values, skills and
 * talents from it. The others check who may be a parent, what a membership takes off the price,
 * and that a refused order leaves the record as it was.
 */
#include <set>

#include "EggFixture.h"
#include "monsters/breeding/EggOrder.h"

namespace {

class Breeding : public EggFixture {
protected:
    EggParents Parents() const { return {father, mother}; }

    // Reads the parents anew on each call, so a test may change their skills or talents in
    // between. The egg's kind is left in a member, and value() throws when there is no child.
    EggCreateResult Breed(const std::vector<std::pair<EggLock, int>>& choices = {}) {
        const EggParents parents = Parents();
        EggLocks locks(parents);
        for (const auto& [lock, index] : choices) locks.Choose(lock, index);
        const EggInheritance inheritance(parents, locks);
        kind = inheritance.GetEggEntityType();
        return inheritance.CreateChildEntity().value();
    }

    SaveItemEntityType kind = SaveItemEntityType::End;
};

// With eight values drawn evenly, the chance that a given one is missing after 200 children is
// (7/8)^200, about 2 in a trillion. The sets can therefore be compared exactly.
TEST_F(Breeding, AFreeChildSpansItsParentsValuesAndTakesOneOfTheirSkills) {
    std::set<int> health, magic;
    std::set<std::string> skills;
    for (int i = 0; i < 200; ++i) {
        const EggCreateResult result = Breed();
        ASSERT_EQ(result.Child->ID, "熊小子");
        // The inherited skill is in the child's list once, so it is not added on top of one it
        // already has.
        ASSERT_EQ(std::ranges::count(result.Child->Skills, result.InheritSkill), 1);
        health.insert(result.Child->IndHP());
        magic.insert(result.Child->IndAtt2());
        skills.insert(result.InheritSkill);
    }
    EXPECT_EQ(health, (std::set{5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(magic, std::set{9});
    // The sum holds only while the two parents have no skill in common.
    EXPECT_EQ(skills.size(), father->Skills.size() + mother->Skills.size());

    father->Skills = mother->Skills = {};
    EXPECT_EQ(Breed().InheritSkill, "");
}

// Lock 0 locks nothing. Other numbers count from 1 through the father's talents and on through the
// mother's: 3 in the fourth case is the mother's first, 300, which therefore comes before the
// shared 401. Without a lock, shared talents keep the father's order.
TEST_F(Breeding, TheLockedTalentComesFirstThenTheSharedOnesAndTheyDecideTheEgg) {
    using Kind = SaveItemEntityType;
    const struct {
        Names fathers, mothers;
        int lock;
        Names inherited;
        Kind kind;
    } cases[] = {
        {{"400"}, {"110"}, 0, {}, Kind::Default},
        {{"400"}, {"110"}, 1, {"400"}, Kind::Star},
        {{"400", "401"}, {"401", "400"}, 0, {"400", "401"}, Kind::Boss},
        {{"401", "300"}, {"300", "401"}, 3, {"300", "401"}, Kind::Boss2},
        {{"110", "111", "112", "400"}, {"400", "112", "111", "110"}, 0, {"110", "111", "112", "400"}, Kind::Star},
    };
    for (const auto& c : cases) {
        father->Talents = c.fathers;
        mother->Talents = c.mothers;
        const EggCreateResult result = Breed({{EggLock::Talent, c.lock}});
        EXPECT_EQ(result.InheritTalents, c.inherited);
        EXPECT_EQ(kind, c.kind);
        Names& talents = result.Child->Talents;
        EXPECT_LE(talents.size(), SaveEntity::TalentsMax);
        // The child may have further talents of its own behind the inherited ones. Cutting the
        // list to the expected length compares only the front, and a list that is too short is
        // padded and fails.
        talents.resize(c.inherited.size());
        EXPECT_EQ(talents, c.inherited);
    }
}

TEST_F(Breeding, ThePickerIsToldWhyAMonsterCannotBeAParent) {
    const SaveEntityPtr rabbit = AddParent("萝卜兔", Gender::Woman);
    const EggParents nobody, fatherOnly{father, nullptr};
    // The list holds the monsters that cannot be chosen. With no partner yet only the gender
    // counts, so the father is ruled out as a mother. Once he is chosen, the rabbit is ruled out
    // too, for its egg group.
    EXPECT_EQ(nobody.GetParentSelectFilters(EggParents::Mother), SaveEntityList{father});
    EXPECT_EQ(fatherOnly.GetParentSelectFilters(EggParents::Mother), (SaveEntityList{father, rabbit}));
    EXPECT_EQ(fatherOnly.GetParentDisableTip(EggParents::Mother, father), "需要雌性");
    EXPECT_EQ(fatherOnly.GetParentDisableTip(EggParents::Mother, rabbit), "蛋组不同");
    EXPECT_EQ(fatherOnly.GetParentDisableTip(EggParents::Father, rabbit), "需要雄性");
}

TEST_F(Breeding, AMembershipTakesItsShareOffTheService) {
    const struct {
        UIFormEggMemberType member;
        UIFormEggVipType service;
        std::string text;
        Color color;
    } cases[] = {
        {UIFormEggMemberType::None, UIFormEggVipType::None, "600\n成交：600", Color::White()},
        {UIFormEggMemberType::Vip, UIFormEggVipType::Vip1, "2000 - 200\n成交：1800", {0, 1, 0, 1}},
        {UIFormEggMemberType::Svip, UIFormEggVipType::Vip3, "12000 - 1800\n成交：10200", {1, 0, 0, 1}},
        {UIFormEggMemberType::AdSvip, UIFormEggVipType::None, "600 - 120\n成交：480", {0, 1, 0, 1}},
    };
    // Decides the colours: 1800 just covers the second price and falls short of 10200. Without a
    // discount the colour passed in is returned.
    Record().SetDD(1800);
    const SaveEggHousePtr house = EggMembership::GetDefaultHouse();
    for (const auto& c : cases) {
        // Earlier memberships have not expired when the next one is added, so the largest discount
        // has to win: 10, 15 and then 20 percent, never their sum.
        house->SetExpireHour(c.member, SaveEgg::NowHour() + 1);
        const EggService service(c.service, EggMembership::GetNowDiscount(house));
        EXPECT_EQ(service.GetVipCostText(), c.text);
        EXPECT_EQ(service.GetVipCostColor(Color::White()), c.color) << c.text;
    }
}

TEST_F(Breeding, ARefusedOrderTakesNothing) {
    Record().SetDD(600);
    AddItem("血量项圈", 1);
    const EggParents parents = Parents();
    EggLocks locks(parents);
    const SaveEggHousePtr house = EggMembership::GetDefaultHouse();
    // Takes the counts before the order, so it also works after the test has added a monster or an
    // egg. The locks are captured by reference and later choices apply.
    const auto expectRefusal = [&](int slot, std::string_view reason) {
        const size_t party = Record().Entitys().size(), eggs = Record().Eggs.size();
        const EggOrder order{parents, locks, {UIFormEggVipType::None, 100}, house, slot};
        EXPECT_EQ(order.Place(false), EggOrder::Outcome::Refused) << reason;
        Dismiss(reason);
        EXPECT_EQ(Record().Entitys().size(), party);
        EXPECT_EQ(Record().Eggs.size(), eggs);
        EXPECT_EQ(Record().DD(), 600);
        EXPECT_EQ(Record().GetItemNumber("血量项圈"), 1);
    };

    // A monster in the box does not count as one kept in the party, which both parents would
    // leave.
    AddToBox("萝卜兔", 0, 0);
    expectRefusal(0, "背包至少需要保留一只妖怪。");
    AddMonster("萝卜兔");
    expectRefusal(2, "未解锁");
    AddEgg(1, 10);
    expectRefusal(1, "该坑位已有孵蛋。");
    locks.Choose(EggLock::Ind, 1);
    // Both locks need the same collar and there is only one.
    locks.Choose(EggLock::Ind2, 1);
    expectRefusal(0, "血量项圈不足");
    // The collars are still short, so the check of the parents has to come before that of the
    // items.
    Record().RemoveEntity(mother);
    expectRefusal(0, "父母妖怪数据已变化");
}

}  // namespace
