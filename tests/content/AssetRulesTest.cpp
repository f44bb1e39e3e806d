/*
 * Runs two content rules on small resource folders made up for the purpose and compares what they
 * report. One rule looks for species that share an outline and differ only in colour, the other
 * for characters that the game's font lacks. Each test writes its files first, then lets the rule
 * add its findings to a list of lines.
 */
#include <gtest/gtest.h>

#include "content-check/Rules.h"
#include "engine/render/PictureFile.h"
#include "support/TestMain.h"

namespace {

// A disc, or a bar as tall as the picture, in one colour.
std::string Picture(bool isDisc, engine::Bitmap::Pixel colour) {
    constexpr int Size = 64;
    engine::Bitmap bitmap(Size, Size);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            // The disc has its centre at (32, 40) and a radius of 20, so it ends at y = 59, inside
            // the 64 rows. The bar is 12 pixels wide.
            const bool inside = isDisc ? (x - 32) * (x - 32) + (y - 40) * (y - 40) < 20 * 20 : x >= 26 && x < 38;
            if (inside) bitmap.At(x, y) = colour;
        }
    }
    return engine::PictureFile::Pack(bitmap);
}

std::vector<std::string> CheckSpeciesIn(const TempFolder& folder) {
    // The root has to be set before loading, as the records are read from this folder.
    engine::Resources::SetRoot(folder.path);
    DataSystem::Load();
    std::vector<std::string> lines;
    CheckSpecies(Report(lines));
    return lines;
}

TEST(AssetRules, ASpeciesDrawnAsAnotherInOtherColoursIsFound) {
    const TempFolder folder;
    std::string index;
    // The first two share the disc in different colours and must be matched. The third, a bar,
    // shows that a different outline is left alone.
    const struct {
        const char* id;
        bool isDisc;
        engine::Bitmap::Pixel colour;
    } species[] = {
        {"兔", true, {200, 60, 40, 255}}, {"狐", true, {40, 90, 200, 255}}, {"竹", false, {60, 160, 70, 255}}};
    int number = 0;
    for (const auto& [id, isDisc, colour] : species) {
        // The same path, without extension, ties together the picture, its row in the index and
        // the icon named in the record.
        const std::string path = fmt::format("Sprite/Entity/{}", id);
        folder.Write(path + engine::PictureFile::Extension, Picture(isDisc, colour));
        index += fmt::format("{}\t32\t32\t0\t0\t0\t0\n", path);
        // The doubled braces below stand for single ones in the JSON, since fmt would otherwise
        // take them as placeholders.
        folder.Write(fmt::format("Data/Entity/{}.json", number++),
                     fmt::format(R"({{"ID": "{}", "Icon": "{}"}})", id, path));
    }
    folder.Write(engine::Resources::SpriteIndex, index);

    const std::vector<std::string> lines = CheckSpeciesIn(folder);
    const auto said = [&](std::string_view part) {
        return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(part) != line.npos; });
    };
    EXPECT_TRUE(said("species 兔: has the outline of 狐")) << fmt::format("{}", fmt::join(lines, "\n"));
    EXPECT_FALSE(said("of 竹"));
    EXPECT_FALSE(said("竹: has the outline"));
}

TEST(AssetRules, EveryCharacterTheFontLacksIsNamedWithItsFile) {
    const TempFolder folder;
    folder.Write("Data/Item/0.json", R"({"ID": "饕餮的蛋", "Text": "好吃😀"})");
    folder.Write("UI/Form/Sample.xml", R"(<Text text="葫芦"/>)");
    std::vector<std::string> lines;
    CheckGlyphs(Report(lines), folder.path);
    // Comparing the whole list also proves that the rare characters in the same record and the
    // text of the form are not reported.
    EXPECT_EQ(lines, std::vector<std::string>{"Data/Item/0.json: the font lacks \"😀\""});
}

}  // namespace
