// How maps and realms find their own entries. A wrong identifier is a fault of the content, which must not stop the
// game: the player is asked to report it, and the first entry stands in.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "data/Fwd.h"

namespace Lookup {

void ShowMissing(const std::string& collection, const std::string& id);

template <class Entry>
const Entry* First(const std::vector<Entry>& entries) {
    return entries.empty() ? nullptr : &entries.front();
}

// Null if there is none.
template <class Entry>
const Entry* Find(const std::vector<Entry>& entries, const std::string& id) {
    const auto found = std::ranges::find(entries, id, &Entry::ID);
    return found == entries.end() ? nullptr : &*found;
}

template <class Entry>
const Entry* OrFirst(const std::vector<Entry>& entries, const std::string& id) {
    const Entry* entry = Find(entries, id);
    return entry ? entry : First(entries);
}

template <class Entry>
const Entry* OrTip(const std::vector<Entry>& entries, const std::string& id, const std::string& collection) {
    if (const Entry* entry = Find(entries, id)) return entry;
    ShowMissing(collection, id);
    return First(entries);
}

// The template monster itself, or null.
SaveEntityPtr FindTemplate(const SaveEntityList& templates, const std::string& sid);
// A copy of it, or else the tip and a copy of the first.
SaveEntityPtr CopyTemplate(const SaveEntityList& templates, const std::string& sid);

}  // namespace Lookup
