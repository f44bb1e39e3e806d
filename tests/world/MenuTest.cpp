/*
 * Covers the way into the game: the opening, the choice of a starter, saving by hand and the
 * buttons that lead to each form. A record without a starter sees the opening run out and gets a
 * menu that is still partly locked; SetOut takes the tests past that stage. Relaunch then shows
 * the same opening to a returning player.
 */
#include "data/GlobalCache.h"
#include "data/monster/SaveEntity.h"
#include "world/RoadTest.h"

using Menu = RoadTest;

TEST_F(Menu, TheOpeningEndsByItselfOnlyForANewPlayer) {
    EXPECT_FALSE(game->IsVisible("\"开始冒险\""));
    game->Until("\"开始冒险\"", 3);
    SetOut();

    Relaunch();
    game->Until("\"双击屏幕\"", 3);
    game->Tap("960,900");
    // The pause makes the first two taps too slow to count as a pair. The third follows the second
    // at once, so the second tap must have begun a new pair.
    game->Wait(1.1f);
    game->Tap("960,900");
    EXPECT_FALSE(game->IsVisible("\"开始冒险\"")) << "two slow taps";
    game->Tap("960,900");
    game->Until("\"欢迎回来\"", 1);
}

TEST_F(Menu, TheStarterArrivesWithTheFarewellAndUnlocksTheMenu) {
    game->Until("\"开始冒险\"");
    EXPECT_FALSE(game->TryTap("UIStartGameControl.ButtonSave"));
    game->Tap("\"开始冒险\"");
    game->Tap("UIFormEntitySelect.ButtonSelect[2]");
    game->Tap("UIFormEntitySelect.ButtonStart");
    game->Wait(1);
    // The record counts as begun while the farewell is still on screen, before the tip is closed.
    EXPECT_FALSE(GlobalCache::Data().IsInit);

    game->Tap("UITipHint.ButtonClose");
    EXPECT_EQ(GlobalCache::Data().Entitys().at(0)->ID, "熊小子");
    game->Tap("UITipAward.ButtonClose");
    game->Expect("UIFormLevelEntityItem");
    game->Tap("UIFormLevel.ButtonClose");
    game->Tap("UIStartGameControl.ButtonSave");
}

TEST_F(Menu, AManualSaveReportsWhatHappened) {
    SetOut();
    game->Tap("UIFormLevel.ButtonClose");
    game->Tap("UIStartGameControl.ButtonSave");
    game->Until("\"保存成功\"");
    game->ExpectAbsent("\"保存中\"");
    game->Tap("UITipHint.ButtonClose");

    // A file where the data folder should be stops every write, even the superuser's.
    std::filesystem::remove_all(folder.path / "data");
    // The folder had to be removed first, as a file can't take the name of a directory that
    // exists.
    folder.Write("data", "");
    game->Tap("UIStartGameControl.ButtonSave");
    game->Until("\"请检查存储空间\"");
    game->ExpectAbsent("\"保存成功\"");
}

TEST_F(Menu, EveryEntryOpensItsForm) {
    // Tapping the form's own close button is the check: it fails if another form or none has
    // opened. It also clears the screen for the next visit.
    const auto visit = [this](const std::string& button, const std::string& form) {
        game->Tap(button);
        game->Tap(form + ".ButtonClose");
    };
    SetOut();
    const char* topBar[] = {"UIFormEntityBag", "UIFormBag",  "UIFormPCBox", "UIFormMap",
                            "UIFormActive",    "UIFormHelp", "UIFormPhone"};
    for (size_t i = 0; i < std::size(topBar); ++i) visit("UIFormLevel.Buttons[" + std::to_string(i) + "]", topBar[i]);

    game->Tap("UIFormLevel.ButtonClose");
    const std::pair<std::string, std::string> entries[] = {
        {"Entity", "EntityBag"}, {"PCBox", "PCBox"}, {"Bag", "Bag"}, {"Book", "Book"},       {"Active", "Active"},
        {"Update", "Active"},    {"Help", "Help"},   {"Set", "Set"}, {"DevTeam", "DevTeam"},
    };
    for (const auto& [button, form] : entries) visit("UIStartGameControl.Button" + button, "UIForm" + form);
}
