/*
 * Evolves monsters from the party form and from a level-up, and checks the saved result, the
 * caller's callback and the sound.
 */
#include "engine/audio/AudioSource.h"
#include "monsters/MonsterFixture.h"
#include "monsters/party/UIFormEntityBag.h"

namespace {

class Evolve : public MonsterFixture {
protected:
    void OpenFromParty() {
        Open<UIFormEntityBag>();
        TapText("进化");
    }
};

TEST_F(Evolve, AnItemIsSavedAsSpentOnlyTogetherWithTheEvolution) {
    AddMonster("苏苏", 30);
    AddItem("九尾狐之心", 2);
    OpenFromParty();
    TapText("开始进化");
    // Loading the file replaces the record, so the item count and the book below are also read
    // from what was saved.
    EXPECT_EQ(SavedParty().at(0)->ID, "九尾苏苏");
    EXPECT_EQ(PlayerSystem::GetItemNumber("九尾狐之心"), 1);
    EXPECT_TRUE(PlayerSystem::GetEntityBook(DataSystem::GetEntity("九尾苏苏")->UID()));
}

TEST_F(Evolve, ATalentOpensTheWayAndWaitingLetsTheLevelUpGoOn) {
    const SaveEntityPtr cat = AddMonster("哈基咪", 22);
    OpenFromParty();
    Dismiss("该宠物没有夜猫子 天赋哦");
    EXPECT_FALSE(game.TryTap("UIFormEntityEvolve.ButtonEvolve"));
    game.Tap("UIFormEntityEvolve.ButtonClose");

    // The talent that the form asked for is the only thing changed before the next try.
    cat->AddTalent(DataSystem::GetTalentOfName("夜猫子")->ID, true);
    int completed = 0;
    UISystem::EntityLevel(cat, Counting(completed));
    TapText("等等");
    EXPECT_EQ(cat->ID, "哈基咪");
    // The callback must run once whether the player waits or evolves, or the level-up that called
    // would never go on.
    EXPECT_EQ(completed, 1);

    UISystem::EntityLevel(cat, Counting(completed));
    TapText("进化");
    game.Until(Quoted("太好了"));
    TapText("太好了");
    EXPECT_EQ(cat->ID, "踏夜玄猫");
    EXPECT_EQ(completed, 2);
}

TEST_F(Evolve, TheCeremonySoundsOnlyWithSoundsOn) {
    AddMonster("毛毛虫", 60);
    Open<UIFormEntityBag>();
    // The listener holds its own share of the counter, so it stays valid if it outlives this test.
    const auto fanfares = std::make_shared<int>();
    engine::AudioSource::Played().Add({UISystem::Instance(), [fanfares](const engine::AudioClip& clip, float) {
                                           *fanfares += &clip == engine::Resources::FindClip("Audio/UI/进化");
                                       }});
    // The caterpillar evolves once in each round, first in silence and then with one fanfare.
    for (const bool isOn : {false, true}) {
        Record().Audio2 = isOn;
        TapText("进化");
        TapText("开始进化");
        game.Until(Quoted("太好了"));
        TapText("太好了");
        EXPECT_EQ(*fanfares, isOn ? 1 : 0);
    }
}

}  // namespace
