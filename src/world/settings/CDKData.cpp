/*
 * Reads a text asset into code rows in file order; an unreadable asset gives none.
 */
#include "world/settings/CDKData.h"

#include "engine/core/Strings.h"
#include "engine/resources/Resources.h"
#include "frame/PathData.h"

std::vector<CDKData> CDKData::ReadTable() {
    const std::string text = engine::Resources::ReadText(PathData::_Data::GetPath("Codes"), ".txt").value_or("");
    std::vector<CDKData> table;
    for (const std::string& line : engine::Split(text, '\n')) {
        const std::string row(engine::Trim(line));
        const size_t gap = row.find(' ');
        // Only the first space divides: "abc addgold 50" gives "abc" and "addgold 50".
        if (gap != std::string::npos) table.push_back(New(row.substr(0, gap), row.substr(gap + 1)));
    }
    return table;
}
