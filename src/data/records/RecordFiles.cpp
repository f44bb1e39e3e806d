/*
 * Loads the JSON files of one record kind and keeps the records for each asset root. A file is
 * checked for nulls, read into a record, then checked for unknown columns and a missing ID. A
 * Json::Error at any of these steps drops that file alone.
 */
#include "data/records/RecordFiles.h"

#include "data/DataSystem.h"
#include "data/Json.h"
#include "data/monster/SaveEntity.h"
#include "data/save/SaveItem.h"
#include "frame/helpers/LC.h"

using engine::Resources;

namespace {

// Rows and templates are shared pointers, which the general reader would leave empty for a null.
void RefuseNulls(const Json::Value& json) {
    if (json.is_null()) throw Json::Error("must not be null");
    if (!json.is_structured()) return;
    for (const auto& item : json.items()) {
        try {
            RefuseNulls(item.value());
        } catch (const Json::Error& error) {
            // Each level adds its own step as the error passes outward, so the message ends up
            // with the whole path to the null.
            throw error.Within(json.is_array() ? "[" + item.key() + "]" : item.key());
        }
    }
}

template <class Column>
void RefuseUnknownColumns(const DataPacket& packet) {
    for (const DictCutsom& pair : packet.dataDcit) {
        // Columns are read by name, so a misspelt key would otherwise leave the intended column at
        // its default unnoticed.
        if (!engine::EnumFromName<Column>(pair.key)) throw Json::Error("there is no such column", "DP." + pair.key);
    }
}

template <class Record>
Record ReadRecord(const std::string& path) {
    const Json::Value json = Json::Parse(Resources::ReadText(path, ".json").value_or(""));
    RefuseNulls(json);
    Record record;
    Json::Read(json, record);
    // Record kinds without a DP skip this check at compile time.
    if constexpr (requires { record.DP; }) RefuseUnknownColumns<typename Record::Column>(record.DP);
    if (record.ID.empty()) throw Json::Error("must not be empty", "ID");
    if (record.Name.empty()) record.Name = record.ID;
    return record;
}

}  // namespace

template <class Record>
const std::vector<Record>& ReadRecordFiles(DataType type) {
    // One map for each Record class, not for each DataType, so a class must always be asked for
    // with the same type. Map nodes do not move, so adding a root leaves earlier references valid.
    static std::map<std::filesystem::path, std::vector<Record>> recordsByRoot;
    const auto [entry, isNew] = recordsByRoot.try_emplace(Resources::Root());
    std::vector<Record>& records = entry->second;
    // The entry exists before any file is read, so a folder that gave no records is not read again
    // either.
    if (!isNew) return records;

    for (const std::string& path : Resources::List(PathData::_Data::Path(type), ".json")) {
        try {
            records.push_back(ReadRecord<Record>(path));
        } catch (const Json::Error& error) {
            LC::Error(path + ".json: " + error.what());
        }
    }
    return records;
}

// The template's body is visible only in this source file, so a new record class needs a line here
// or its callers will not link.
template const std::vector<DataEntity>& ReadRecordFiles(DataType);
template const std::vector<DataSkill>& ReadRecordFiles(DataType);
template const std::vector<DataSpawn>& ReadRecordFiles(DataType);
template const std::vector<DataItem>& ReadRecordFiles(DataType);
template const std::vector<DataLevel>& ReadRecordFiles(DataType);
template const std::vector<DataTalent>& ReadRecordFiles(DataType);
template const std::vector<DataMap>& ReadRecordFiles(DataType);
template const std::vector<DataSceret>& ReadRecordFiles(DataType);
template const std::vector<DataPlot>& ReadRecordFiles(DataType);
