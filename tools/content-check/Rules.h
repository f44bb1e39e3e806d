// The rules that the game's code presumes of its content, as docs/content.md describes them.
// They look at the loaded tables and the asset folder, and add a line to the report for each breach.
#pragma once

#include <filesystem>

#include "content-check/Report.h"

void CheckSpecies(const Report& report);
void CheckTalents(const Report& report);
// Skills and their spawns.
void CheckSkills(const Report& report);
void CheckItems(const Report& report);
// The level list and its maps.
void CheckMaps(const Report& report);
void CheckRealms(const Report& report);
void CheckPlots(const Report& report);
// Plays the world through on paper: every node is reached, every task done, every species and item obtained.
void CheckProgress(const Report& report);
// Builds every template, and looks for the sounds and icons that the code asks for by name.
void CheckAssets(const Report& report);
// The scene, bodies, gourd, bullets and effects that a battle loads.
void CheckBattleTemplates(const Report& report);
// The font must have every character of the records, templates and sources below a folder.
void CheckGlyphs(const Report& report, const std::filesystem::path& folder);

// Shared between the rules above.
void CheckBuffText(const Report& at, const std::string& text);
void CheckRows(const Report& at, const SaveItemList& rows);
void CheckLoot(const Report& at, const DataGoods& table);
void CheckStore(const Report& at, const DataStore& store);
void CheckTemplateMonsters(const Report& at, const SaveEntityList& templates);
void CheckGroup(const Report& at, const DataMapEnemy& group, const SaveEntityList& templates);
// Species, or with `isCustom` the SIDs of templates.
void CheckMembers(const Report& at, const std::vector<std::string>& members, bool isCustom,
                  const SaveEntityList& templates);
// Every row of the built-in reward and store lists.
SaveItemList BuiltInRows();

// Team codes store positions in the table, so its order must be the one listed in "Data/<Kind>.order".
void CheckOrder(const Report& report, const std::string& folder, const std::vector<std::string>& ids);

// Some record must have each value of an enumeration, apart from its All and End.
template <engine::NamedEnum E>
void CheckAllUsed(const Report& report, std::string_view what, const std::set<E>& used) {
    for (const auto& [value, name] : engine::EnumEntries<E>) {
        if (name != "All" && name != "End")
            report.Require(used.contains(value), fmt::format("no {} is {}", what, name));
    }
}
