/*
 * Finds template monsters by SID, and shows the tip for entries that are missing. FindTemplate
 * shares the template itself, while CopyTemplate answers a copy.
 */
#include "data/records/Lookup.h"

#include "data/DataScreens.h"
#include "data/monster/SaveEntity.h"

namespace Lookup {

void ShowMissing(const std::string& collection, const std::string& id) {
    DataScreens::Get().GetTip("获取的" + collection + "节点不存在，ID=" + id + ",请联系开发者反馈解决问题");
}

SaveEntityPtr FindTemplate(const SaveEntityList& templates, const std::string& sid) {
    // Reads SID through each pointer, so the list must hold no null.
    const auto found = std::ranges::find(templates, sid, &SaveEntity::SID);
    return found == templates.end() ? nullptr : *found;
}

SaveEntityPtr CopyTemplate(const SaveEntityList& templates, const std::string& sid) {
    if (const SaveEntityPtr found = FindTemplate(templates, sid)) return found->Copy();
    ShowMissing("Entitys", sid);
    // Null for an empty list, which callers must handle.
    return templates.empty() ? nullptr : templates.front()->Copy();
}

}  // namespace Lookup
