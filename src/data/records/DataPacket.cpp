/*
 * Searches the pairs of a packet by key, then parses or replaces the text found. Reads go through
 * Find and part on what went wrong: an absent key quietly gives the default, while a text that
 * does not parse gives 0 and also shows the developer notice. Write changes the first match or
 * appends a pair.
 */
#include "data/records/DataPacket.h"

#include <algorithm>

#include "data/DataScreens.h"

const DictCutsom* DataPacket::Find(std::string_view key) const {
    const auto found = std::ranges::find(dataDcit, key, &DictCutsom::key);
    // Points into dataDcit, so an append or Init can leave it dangling.
    return found == dataDcit.end() ? nullptr : &*found;
}

const std::string& DataPacket::ReadText(std::string_view key) const {
    // Static, since the reference returned for an absent key must outlive the call.
    static const std::string absent;
    const DictCutsom* pair = Find(key);
    return pair ? pair->value : absent;
}

template <class Number>
Number DataPacket::ReadNumber(std::string_view key, std::optional<Number> (*parse)(std::string_view)) const {
    const DictCutsom* pair = Find(key);
    if (!pair) return 0;
    if (const auto number = parse(pair->value)) return *number;
    DataScreens::Get().GetDev(fmt::format("获取数值出错！联系开发者\n{0}", Unreadable(key)));
    return 0;
}

float DataPacket::ReadFloat(std::string_view key) const {
    return ReadNumber(key, engine::ParseFloat);
}

int DataPacket::ReadInt(std::string_view key) const {
    return ReadNumber(key, engine::ParseInt);
}

void DataPacket::Write(std::string_view key, std::string text) {
    try {
        const auto found = std::ranges::find(dataDcit, key, &DictCutsom::key);
        if (found == dataDcit.end()) {
            dataDcit.push_back({std::string(key), std::move(text)});
        } else {
            found->value = std::move(text);
        }
    } catch (const std::exception& error) {
        DataScreens::Get().GetDev(fmt::format("设置数值出错！联系开发者\n{0}", error.what()));
    }
}

std::string DataPacket::Unreadable(std::string_view key) const {
    return fmt::format("无法读取 {}=\"{}\"", key, ReadText(key));
}
