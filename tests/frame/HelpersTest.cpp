/*
 * Checks the number, text and throwing helpers at their edges: crossed bounds, empty lists,
 * halves, and characters of several bytes. Random draws are repeated and collected into a set,
 * which is compared with the exact values allowed.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "frame/helpers/MathAim.h"
#include "frame/helpers/Mathc.h"
#include "frame/helpers/Maths.h"

namespace {

template <class Draw>
std::set<int> Outcomes(Draw draw) {
    // The fixed seed makes a failure repeatable.
    Mathc::Seed(1);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) seen.insert(draw());
    return seen;
}

TEST(Helpers, DrawsKeepToTheirBounds) {
    using Set = std::set<int>;
    // The bounds may come in either order and the upper one is left out, while RandomMax below
    // includes it.
    EXPECT_EQ(Outcomes([] { return Mathc::Random(5, 2); }), (Set{2, 3, 4}));
    EXPECT_EQ(Outcomes([] { return Mathc::Random(3, 3); }), Set{3});
    EXPECT_EQ(Outcomes([] { return Mathc::RandomMax(-1, 1); }), (Set{-1, 0, 1}));
    // The numbers are weights. An entry of 0 is not drawn, weights that are all 0 give index 0,
    // and an empty list gives -1.
    EXPECT_EQ(Outcomes([] { return Mathc::RandomIndex(std::array{10, 30, 0}); }), (Set{0, 1}));
    EXPECT_EQ(Outcomes([] { return Mathc::RandomIndex(std::array{0, 0}); }), Set{0});
    EXPECT_EQ(Mathc::RandomIndex({}), -1);
}

TEST(Helpers, HalvesRoundToEvenAndTheMaximumWins) {
    EXPECT_EQ(Mathc::RoundInt(2.5f, 0), 2);
    EXPECT_EQ(Mathc::RoundInt(3.5f, 0), 4);
    EXPECT_EQ(Mathc::Round(0.25f, 1), 0.2f);
    // The bounds are crossed: 5 is below the minimum of 10 but the maximum of 3 has the last word.
    EXPECT_EQ(Mathc::Limit(5, 10, 3), 3);
    EXPECT_EQ(Mathc::CatchPercentage(0.5f, 2, 4), 0.125f);
}

// Days count from 0 with 30 to a month and 12 months to a year. Day 395 is 360 + 30 + 5, so year
// 2, month 2, day 5. A part that would be zero is left out, but the space before it stays.
TEST(Helpers, NoTwoDaysReadAlike) {
    const std::pair<int, const char*> cases[] = {
        {1, "1 日"}, {30, "2 月 "}, {31, "2 月 1 日"}, {360, "2 年 "}, {395, "2 年 2 月 5 日"},
    };
    for (const auto& [day, text] : cases) EXPECT_EQ(Mathc::GetDayInfo(day, 30, 12), text);
}

TEST(Helpers, TextsAreMeasuredInCharacters) {
    // The first line of a paragraph holds one character fewer than the limit.
    EXPECT_EQ(Maths::GetStringOfAutoLine("一二三四五六\n七八九", 3), "一二\n三四五\n六\n七八\n九");
    EXPECT_EQ(Maths::SplitReNull("葫,,葫芦", ',', 2), std::vector<std::string>{"葫芦"});
    // The seventh character does not fill a group of three and is dropped.
    EXPECT_EQ(Mathc::Substring("一二三四五六七", 3), (std::vector<std::string>{"一二三", "四五六"}));
    EXPECT_EQ(Mathc::GetID(-1, 3), "0-1");
    EXPECT_THROW(Maths::SplitToInt("1 2x"), std::invalid_argument);
}

TEST(Helpers, AThrownObjectArcsAndIsAsOpaqueAfterManyThrowsAsBefore) {
    engine::World world;
    const Ref<Node> gourd = Node::Create("gourd");
    const std::vector renders{gourd->Add<engine::SpriteRenderer>()};
    // An opacity other than 1 shows whether a throw restores the old value or drifts over the
    // three rounds.
    renders[0]->SetAlpha(0.8f);
    for (int i = 0; i < 3; ++i) {
        gourd->SetPosition({0, 0});
        MathAim::AnimBezierCurve(gourd, renders, {0, 0}, {4, 0}, 1, 0.3f, 0.3f);
        world.Run(0.5f);
        EXPECT_LT(glm::distance(gourd->Position(), Vec2(2, 1.2f)), 0.01f);
        world.Run(0.6f);
        EXPECT_EQ(gourd->Position(), Vec2(4, 0));
        EXPECT_EQ(renders[0]->Alpha(), 0.8f);
    }
}

}  // namespace
