/*
 * Checks what a monster goes through in a fight: hits, cures, SP, the automatic choice of a skill,
 * and buffs. Fighter makes a monster without luck and puts it into combat, and Holder records the
 * calls that buffs make on their owner, so a test can compare their order. The expected numbers
 * rest on the fixture records.
 */
#include "data/GameDataTest.h"

namespace {

// Logs each effect, tip and hurt call in one list, so their order across the three kinds can be
// checked. It never counts as dead, so a fight is not cut short by its owner.
struct Holder final : BuffHolder {
    bool IsDie() const override { return false; }
    bool OrderHurtBuff(const CombatBuffData& buff) override {
        seen.push_back("hurt " + buff.Key);
        return false;
    }
    void PlayBuffFX(const std::string& key) override { seen.push_back("effect " + key); }
    void ShowBuffTip(const std::string& key, float) override { seen.push_back("tip " + key); }

    Texts seen;
};

class BattleState : public GameDataTest {
protected:
    static SaveEntityPtr Fighter(const std::string& species, int level, int individual = 0) {
        SaveEntityPtr monster = Plain(species, level, individual);
        monster->Combat(true);
        return monster;
    }

    Holder holder;
};

TEST_F(BattleState, AHitGoesThroughPowerElementAndDefence) {
    const DataSkill& punch = *DataSystem::GetSkill("火拳");
    const SaveEntityPtr attacker = Fighter("熊小子", 7, 40);
    ASSERT_EQ(attacker->Att(), 100);
    int power = attacker->GetSkillValue(punch);
    EXPECT_EQ(power, 198);
    // A healing skill has a negative value, which is how it differs from damage.
    EXPECT_EQ(attacker->GetSkillValue(*DataSystem::GetSkill("疗伤")), -50);

    // GetSkillRestrain changes `power` in place: the good match raises 198 to 206, and the next
    // call starts from that 206.
    EXPECT_EQ(Fighter("萝卜兔", 5)->GetSkillRestrain(punch, power), EntityRestrainType::Good);
    EXPECT_EQ(power, 206);
    EXPECT_EQ(attacker->GetSkillRestrain(punch, power), EntityRestrainType::Bad);
    EXPECT_EQ(SaveEntityControl::GetDefValue(10, 20), 2);
    EXPECT_EQ(SaveEntityControl::GetDefValue(100, 50), 24);
    // The fraction is dropped towards zero; rounding down would give -36.
    EXPECT_EQ(SaveEntity::GetCure(-35.5f), -35);
}

TEST_F(BattleState, ANoKillHitLeavesEvenTheFrailestStanding) {
    const struct {
        int bossHP, individual, before, after;
    } cases[] = {{20, 50, 150, 20}, {20, 50, 15, 15}, {1, 0, 2, 1}, {1, 0, 0, 0}};
    for (const auto& c : cases) {
        const SaveEntityPtr monster = Fighter("战小龙", 1, c.individual);
        monster->BossHP = c.bossHP;
        monster->HPNow = c.before;
        int damage = 1000;
        EXPECT_EQ(monster->OrderHurt(damage, DataSkillAddType::NoDie), c.after == 0);
        EXPECT_EQ(monster->HPNow, c.after);
        // OrderHurt writes back the health really lost: of 1000, a fall from 150 to 20 leaves 130,
        // and a monster that keeps its 15 leaves 0.
        EXPECT_EQ(damage, c.before - c.after);
    }
}

TEST_F(BattleState, CuresReviveButNeverOverfill) {
    const SaveEntityPtr monster = Plain("熊小子", 5);
    monster->Recycle();
    GlobalCache::UseItem(monster, *DataSystem::GetItem("治疗瓶"));
    EXPECT_EQ(monster->HPNow, 50);
    GlobalCache::UseItem(monster, *DataSystem::GetItem("治疗瓶"));
    EXPECT_EQ(monster->HPNow, monster->HP());
}

TEST_F(BattleState, SPAndDesireStayInTheirRanges) {
    const SaveEntityPtr monster = Fighter("熊小子", 20);
    EXPECT_FALSE(monster->OrderSP(60));
    EXPECT_TRUE(monster->OrderSP(-1));
    EXPECT_EQ(monster->SPNow(), 50);

    monster->AttDesireValue() = 2.95f;
    int damage = monster->HP() / 3;
    monster->OrderHurt(damage, DataSkillAddType::None);
    monster->VSMoveThinked();
    EXPECT_FLOAT_EQ(monster->AttDesireValue(), 2.9f);
    for (int decision = 0; decision < 30; ++decision) monster->VSMoveThinked();
    // This comparison is exact, unlike the one with 2.9f, so the value has to stop at 1 and not
    // merely come near it.
    EXPECT_EQ(monster->AttDesireValue(), 1);
}

TEST_F(BattleState, TheAutomaticChoiceSkipsWhatIsUselessOrTooDear) {
    const SaveEntityPtr monster = Fighter("熊小子", 20);
    monster->Skills = {"疗伤", "失传的", "撞击", "火拳", "鼓劲"};
    // Gathers what up to 100 draws choose. The loop ends at the first refusal, so an empty set
    // means that no skill could be chosen at all.
    const auto choices = [&](bool checkSP) {
        std::set<std::string> chosen;
        std::string skill;
        for (int draw = 0; draw < 100 && monster->TrySelectAutoSkill(skill, checkSP); ++draw) chosen.insert(skill);
        return chosen;
    };
    // At full health the cure is left out, and so is 失传的, for which there is no usable record.
    EXPECT_EQ(choices(false), (std::set<std::string>{"撞击", "火拳", "鼓劲"}));
    // With 1 health the cure becomes worth choosing, while 鼓劲 drops out because its buff is
    // already active. 火拳 goes once SP is checked.
    monster->HPNow = 1;
    monster->AddBuff(DataSystem::GetSkill("鼓劲")->AddValue());
    EXPECT_EQ(choices(true), (std::set<std::string>{"撞击", "疗伤"}));
    monster->SPNow() = 0;
    EXPECT_TRUE(choices(true).empty());
}

TEST_F(BattleState, StatAndElementBuffsRunOutWithTheSteps) {
    const SaveEntityPtr monster = Fighter("熊小子", 10);
    monster->AddBuff("Add=Att=攻击=0.5=1=1,Class=HP=淋湿=1=1=1=2");
    // The buff adds half of 102, which gives 153. After 51 steps both the bonus and the second
    // element must be gone.
    EXPECT_EQ(monster->Att(), 153);
    EXPECT_EQ(monster->ClassType(), (std::vector{DataEntityClassType::Fire, DataEntityClassType::Water}));
    for (int step = 0; step < 51; ++step) monster->VSMove(holder);
    EXPECT_EQ(monster->Att(), 102);
    EXPECT_EQ(monster->ClassType().size(), 1u);
    EXPECT_EQ(holder.seen, Texts{"effect 淋湿"});
}

TEST_F(BattleState, BuffsCombineAndStackUpToTheirCaps) {
    // `active` joins key and count in list order. A shared name is not enough to combine: 淋湿 as a
    // Class buff turns into 蒸汽 with 点燃, but as an Add buff it stays beside it. Two 攻击 of 0.2
    // remain one entry at 3, while 0.1 gets its own, and an entry with four parts adds nothing.
    const struct {
        const char *buffs, *active;
    } cases[] = {
        {"Class=HP=淋湿=1=2=3=2,Cure=HP=点燃=0.1=1=2", "蒸汽3"},
        {"Add=Att=淋湿=1=2=3,Cure=HP=点燃=0.1=1=2", "淋湿3点燃2"},
        {"Cure=Lock=麻痹=0=1=5,Cure=Lock=麻痹=0=1=1", "麻痹8"},
        {"Cure=HP=无名=0=1=5,Cure=HP=无名=0=1=5", "无名1"},
        {"Add=Att=攻击=0.2=5=3,Add=Att=攻击=0.2=5=3,Add=Att=攻击=0.1=5=1", "攻击3攻击1"},
        {"Add=Att=攻击=0.2", ""},
    };
    for (const auto& c : cases) {
        CombatBuff buffs;
        buffs.Add(c.buffs);
        std::string active;
        for (const CombatBuffData& buff : buffs.ListBuff) active += buff.Key + std::to_string(buff.CountNow);
        EXPECT_EQ(active, c.active);
    }
}

TEST_F(BattleState, DecisionsCountDownAilmentsAndLockBeatsFear) {
    const SaveEntityPtr monster = Fighter("熊小子", 10);
    monster->AddBuff("Cure=Lock=冰冻=0=1=1,Cure=Fear=恐惧=0=1=2,Cure=HP=中毒=0.1=1=1");
    // A decision counts down the ailments that lost as well. The first uses up 冰冻 and 中毒 and takes
    // 恐惧 from 2 to 1 although the lock wins, so the second still gives Fear and the third None.
    EXPECT_EQ(monster->OrderThink(holder), CombatBuffStateType::Lock);
    EXPECT_EQ(holder.seen, (Texts{"tip 冰冻", "effect 冰冻", "tip 恐惧", "effect 恐惧", "hurt 中毒", "effect 中毒"}));
    EXPECT_EQ(monster->OrderThink(holder), CombatBuffStateType::Fear);
    EXPECT_EQ(monster->OrderThink(holder), CombatBuffStateType::None);
}

}  // namespace
