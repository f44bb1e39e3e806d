#include "data/save/ESaveSystem.h"

#include "data/DataScreens.h"
#include "data/GlobalCache.h"
#include "data/monster/SaveEntity.h"
#include "data/save/SaveFile.h"
#include "data/save/SavePayload.h"
#include "data/save/SaveRepair.h"
#include "data/save/SaveWriter.h"
#include "data/save/SavedFields.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "frame/GameSystem.h"
#include "frame/helpers/LC.h"

namespace {

struct Storage {
    explicit Storage(const ESaveSystem::Settings& settings) : file(settings.File, settings.Password) {}

    SaveFile file;
    SaveWriter writer{file};
    std::optional<SaveTask> requested;  // asked for in this frame, and not yet copied
    bool hasLoaded = false;
};

std::unique_ptr<Storage> storage;

Storage& Opened() {
    if (!storage) storage = std::make_unique<Storage>(ESaveSystem::GetUserSeting());
    return *storage;
}

void SubmitRequest() {
    if (!storage || !storage->requested) return;
    storage->writer.Submit(CloneSaved(GlobalCache::Data()), *storage->requested);
    storage->requested.reset();
}

void ReadyRecord() {
    GlobalCache::Data().Init();
    GameSystem::InitSet();
}

std::unique_ptr<GlobalCacheData> ReadRecord(std::string_view payload) {
    std::unique_ptr<GlobalCacheData> record = SavePayload::Read(payload);
    if (record) RepairLoadedRecord(*record);
    return record;
}

void Install(std::unique_ptr<GlobalCacheData> record) {
    if (!record) return;
    GlobalCache::Data() = std::move(*record);
    ReadyRecord();
}

void SetAside(SaveFile& file) {
    std::string whereabouts = "原文件没有被改动。";
    try {
        whereabouts = "原文件已保留为：\n" + file.SetAside().filename().string();
    } catch (const std::runtime_error& error) {
        LC::Error(error.what());
    }
    DataScreens::Get().GetTip("存档无法读取。" + whereabouts);
}

std::unique_ptr<GlobalCacheData> ReadOrSetAside(SaveFile& file) {
    try {
        const std::optional<std::string> payload = file.Read();
        return payload ? ReadRecord(*payload) : nullptr;
    } catch (const std::runtime_error& error) {
        LC::Error("存档无法读取: ", error.what());
        SetAside(file);
        return nullptr;
    }
}

}  // namespace

SaveTask ESaveSystem::SaveAsync() {
    if (Opened().requested) return *storage->requested;
    const SaveTask task = storage->requested.emplace();
    if (engine::World::Exists()) {
        engine::World::AtEndOfFrame(SubmitRequest);
    } else {
        SubmitRequest();
    }
    return task;
}

bool ESaveSystem::Drain() {
    SubmitRequest();
    return !storage || storage->writer.Wait();
}

bool ESaveSystem::SaveAndDrain() {
    if (storage && storage->hasLoaded) Save();
    return Drain();
}

void ESaveSystem::Load() {
    const bool isFirstLoad = !std::exchange(Opened().hasLoaded, true);
    // After a failed write the file is older than the record in memory.
    if (!Drain()) return ReadyRecord();
    if (isFirstLoad && storage->file.IsInUseElsewhere()) {
        DataScreens::Get().GetTip("游戏已经在另一个窗口中运行。\n这个窗口里的进度不会被保存。");
    }
    Install(ReadOrSetAside(storage->file));
}

void ESaveSystem::LoadPayload(std::string_view payload) {
    Install(ReadRecord(payload));
}

std::string ESaveSystem::RecordJson() {
    return SavePayload::RecordJson(GlobalCache::Data());
}

ESaveSystem::Settings ESaveSystem::GetUserSeting() {
    return {engine::Platform::DataFolder() / SaveFilePath, SaveFilePath};
}

void ESaveSystem::Reset() {
    storage = nullptr;
}
