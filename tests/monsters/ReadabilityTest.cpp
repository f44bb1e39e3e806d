/*
 * Fills the save with long names and long lists, then opens the monster screens one after another
 * and fails on any text shrunk too far to read. All of them share one save and one run, so each
 * form is closed before the next opens, and the order of the steps matters.
 */
#include "EggFixture.h"
#include "monsters/book/UIFormBook.h"
#include "monsters/box/UIFormPCBox.h"
#include "monsters/detail/UIFormEntityInfo.h"
#include "monsters/evolve/UIFormEntityEvolve.h"
#include "monsters/party/UIFormEntityBag.h"

namespace {

// Texts shrink to fit their boxes, so a crowded screen shows whether its layout leaves them room enough to be read.
class FullMonsterScreens : public EggFixture, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    FullMonsterScreens() : EggFixture(GetParam().first, GetParam().second) {
        // The longest names there are, and every list as long as it gets.
        mother->Skills = {"扶摇九万里", "十八连环掌", "霞光万道", "雨后春笋"};
        // Added before the flood of species below, so these long names come right after the
        // parents.
        for (const char* species : {"撼山熊王", "月参玉兔", "战天应龙"}) AddMonster(species, 80);
        for (const DataEntity* species : DataSystem::DictEntity().Values()) AddMonster(species->ID, 40);
        Record().Book.assign(GlobalCacheData::BookSize, true);
        // Takes slot 0, which is why the breeding further down starts from slot 1.
        AddEgg(0, 30, "九尾苏苏", SaveItemEntityType::Star);
    }

    void ExpectReadable(const std::string& screen) {
        Shot(screen);
        // Comparing with an empty list, rather than its size, makes a failure print the texts at
        // fault.
        EXPECT_EQ(UnreadableTexts(), Names{}) << screen;
    }
};
INSTANTIATE_TEST_SUITE_P(Sizes, FullMonsterScreens, testing::Values(std::pair(1280, 720), std::pair(2340, 1080)));

TEST_P(FullMonsterScreens, LeaveEveryTextReadable) {
    const auto party = Open<UIFormEntityBag>();
    TapText("苏苏");
    ExpectReadable("full-party");
    party->OnClose();

    const auto box = Open<UIFormPCBox>();
    ExpectReadable("full-box");
    TapText("批量放生");
    TapText("全选");
    ExpectReadable("full-box-release");
    box->OnClose();

    const auto book = Open<UIFormBook>();
    ExpectReadable("full-book");
    book->OnClose();

    const auto detail = UIFormEntityInfo::Open(mother, {.List = Record().Entitys()});
    ExpectReadable("full-detail");
    for (const char* page : {"能力", "技能"}) {
        TapText(page);
        ExpectReadable(fmt::format("full-detail-{}", page));
    }
    TapText("回忆技能");
    ExpectReadable("full-relearn");
    detail->OnClose();

    UISystem::OpenForm<UIFormEntityEvolve>()->Init(mother);
    ExpectReadable("full-evolve");
    // A message may cover the form if the mother cannot evolve yet; this tap does not fail when
    // there is none.
    game.TryTap("UITipHint.ButtonClose");
    game.Tap("UIFormEntityEvolve.ButtonClose");

    UseItem("遗传天赋药水", 99);
    ExpectReadable("full-cure");
    game.Tap("UIFormCure.ButtonClose");

    Open<UIFormEntityEgg>();
    ExpectReadable("full-egg-house");
    game.Tap(Card(1, "ButtonPut"));
    game.Tap(Panel("Items[0].ButtonSelect"));
    ExpectReadable("full-picker");
    game.Tap("UITipEntitySelect.ButtonEnter");
    game.Tap(Panel("Items[1].ButtonSelect"));
    game.Tap("UITipEntitySelect.ButtonEnter");
    // The lock needs its item in the bag first, or a message about the shortage would open
    // instead.
    AddItem("遗传技能药水", 1);
    Lock("DropSkill", "母方:扶摇九万里");
    ExpectReadable("full-breeding");
}

}  // namespace
