// A quick sample of what tools/battlesim plays in full, on the game's own records.
#include "battlesim/RandomBattle.h"

#include <gtest/gtest.h>

TEST(RandomBattles, EveryKindEndsCleanlyAndOneSeedGivesOneResult) {
    for (int seed = 0; seed < 12; ++seed) {
        const RandomBattle::Report report = RandomBattle(seed).Play();
        EXPECT_NE(report.Outcome, GameStateType::None) << "seed " << seed;
        EXPECT_EQ(report.Errors, std::vector<std::string>{}) << "seed " << seed;
        EXPECT_EQ(RandomBattle(seed).Play().Summary(), report.Summary()) << "seed " << seed;
    }
}
