/*
 * Breaks a small sound world one text replacement at a time and looks for the line that each
 * mistake must put into the report. Check writes the changed map with a fixed level, item and two
 * species into a temporary folder, loads it through the static DataSystem and returns the joined
 * lines of both checkers. The second test hands changed id lists to CheckOrder against a stored
 * order file.
 */
#include <gtest/gtest.h>

#include "content-check/Rules.h"
#include "support/TestMain.h"

namespace {

// A village, a gate that opens when the guard is beaten, and a meadow behind it.
constexpr std::string_view SoundMap = R"({"ID": "原",
  "Items": [{"ID": "村", "Nodes": ["", "", "", "关"], "Values": ["医馆", "守卫"]},
            {"ID": "关", "Nodes": ["村", "坡", "", ""], "Values": ["门"]},
            {"ID": "坡", "Nodes": ["", "", "关", ""], "Values": ["草"]}],
  "ItemEvents": [{"ID": "医馆", "Type": "CureCenter"}, {"ID": "守卫", "Type": "CombatMan", "Values": ["甲"]},
                 {"ID": "门", "Type": "IF", "Values": ["过关"]}, {"ID": "草", "Type": "Combat", "Values": ["群"]}],
  "Tasks": [{"ID": "过关", "Type": "Combat", "Value": "守卫"}],
  "NPCs": [{"ID": "甲", "EntityStr": "兔 兔", "LevelStr": "3 5"}],
  "Enemys": [{"ID": "群", "EntityStr": "兔", "EntityPropStr": "1"}],
  "Goods": [{"ID": "野", "Items": [{"ID": "露", "Number": 1, "Odds": 5}]}]})";

// Replaces the first place where `from` occurs. If an edit to SoundMap makes `from` vanish, find
// gives npos and replace throws, so a case cannot quietly test the sound map. Two empty strings
// replace nothing at position 0 and yield the report on the sound map itself.
std::string Check(std::string_view from, std::string_view to) {
    std::string map(SoundMap);
    map.replace(map.find(from), from.size(), to);
    const TempFolder folder;
    folder.Write("Data/Map/0.json", map);
    folder.Write("Data/Level/0.json", R"({"ID": "嗒嗒大陆", "Levels": [{"MapID": "原"}]})");
    folder.Write("Data/Item/0.json", R"({"ID": "露", "DP": {"Type": "Other"}})");
    folder.Write("Data/Entity/0.json",
                 R"({"ID": "兔", "EvolveList": [{"Type": "Item", "Value": "露", "Entity": "仙"}]})");
    folder.Write("Data/Entity/1.json", R"({"ID": "仙"})");
    // The root has to be set before Load, which reads the files just written.
    engine::Resources::SetRoot(folder.path);
    DataSystem::Load();

    std::vector<std::string> lines;
    const Report report(lines);
    CheckMaps(report);
    CheckProgress(report);
    return fmt::format("{}", fmt::join(lines, "\n"));
}

TEST(WorldRules, EachMistakeInAMapGetsItsLine) {
    // The first three cases share one edit: the task that opens the gate becomes a walk to 坡,
    // which lies behind that gate, so node, task and gate wait for each other. Renaming the goods
    // entry takes away 露 and with it 仙, which 兔 becomes by using 露.
    const struct {
        const char *from, *to, *line;
    } cases[] = {
        {R"("Type": "Combat", "Value": "守卫")", R"("Type": "Go", "Value": "坡")", "node 坡: cannot be reached"},
        {R"("Type": "Combat", "Value": "守卫")", R"("Type": "Go", "Value": "坡")", "task 过关: cannot be done"},
        {R"("Type": "Combat", "Value": "守卫")", R"("Type": "Go", "Value": "坡")",
         "stage 门: is a gate that never opens"},
        {R"("ID": "露", "Number")", R"("ID": "雾", "Number")", "species 仙: cannot be obtained"},
        {R"("ID": "露", "Number")", R"("ID": "雾", "Number")", "item 露: cannot be obtained"},
        {R"(["", "", "关", ""])", R"(["关", "", "", ""])", "坡 does not link back"},
        {R"(["", "", "关", ""])", R"(["", "村", "关", ""])", "村 falls on two grid cells"},
        {R"({"ID": "坡", "Nodes": ["", "", "关", ""])",
         R"({"ID": "林", "Nodes": ["", "", "井", "坡"]}, {"ID": "井"}, {"ID": "坡", "Nodes": ["林", "", "关", ""])",
         "井 falls on the cell of 村"},
        {R"(["医馆", "守卫"])", R"(["医馆", "守卫", "门"])", "no gate may stand"},
        {R"(["群"])", R"(["裙"])", "stage 草: there is no group \"裙\""},
        {R"("3 5")", R"("5 3")", "the strongest last"},
        {R"("3 5")", R"("3 五")", "trainer 甲: "},
        {R"("EntityPropStr": "1")", R"("EntityPropStr": "1 1")", "one weight"},
    };
    const std::string sound = Check("", "");
    EXPECT_EQ(sound.find("falls on"), std::string::npos) << sound;
    for (const auto& c : cases) {
        // A line that the sound map reports too would prove nothing about the mistake, so its
        // absence there is checked first.
        EXPECT_EQ(sound.find(c.line), std::string::npos) << sound;
        EXPECT_NE(Check(c.from, c.to).find(c.line), std::string::npos) << c.line;
    }
}

TEST(WorldRules, RecordsMayBeAppendedButNeverMoved) {
    const TempFolder folder;
    folder.Write("Data/Skill.order", "甲\n乙\n");
    engine::Resources::SetRoot(folder.path);
    std::vector<std::string> lines;
    for (const std::vector<std::string>& ids :
         {std::vector<std::string>{"甲", "乙"}, {"甲", "丙", "乙"}, {"甲", "乙", "丙"}}) {
        // Positions count from 0: 丙 in the middle pushes 乙 from 1 to 2, while 丙 at the end just
        // needs adding to the order file. The runs share `lines`, so the expected list follows
        // their order.
        CheckOrder(Report(lines), "Data/Skill", ids);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"Data/Skill.order: 乙 has left position 1, which breaks team codes",
                                               "Data/Skill.order: append 丙"}));
}

}  // namespace
