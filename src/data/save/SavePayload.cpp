/*
 * Turns the save record into JSON text and back, with a version number beside it that Read checks
 * before it touches the record.
 */
#include "data/save/SavePayload.h"

#include "data/Json.h"
#include "data/monster/SaveEntity.h"
#include "data/save/GlobalCacheData.h"

namespace {

constexpr const char* VersionKey = "Version";
constexpr const char* RecordKey = "SceneData";

// A stray byte in a typed text must not make the game impossible to save.
std::string Dump(const Json::Value& json) {
    // The indent of -1 keeps the text on one line; invalid UTF-8 is replaced where the default
    // handler would throw.
    return json.dump(-1, ' ', false, Json::Value::error_handler_t::replace);
}

}  // namespace

std::string SavePayload::Write(const GlobalCacheData& record) {
    Json::Value payload;
    payload[VersionKey] = Version;
    payload[RecordKey] = Json::Write(record);
    return Dump(payload);
}

// Any version but the current one throws, a missing one included, whereas a missing record answers
// null.
std::unique_ptr<GlobalCacheData> SavePayload::Read(std::string_view text) {
    const Json::Value payload = Json::Parse(text);
    if (!payload.contains(VersionKey) || payload[VersionKey] != Version) throw Json::Error("unknown format version");
    if (!payload.contains(RecordKey)) return nullptr;
    auto record = std::make_unique<GlobalCacheData>();
    Json::ReadPart(RecordKey, payload[RecordKey], *record);
    return record;
}

std::string SavePayload::RecordJson(const GlobalCacheData& record) {
    return Dump(Json::Write(record));
}
