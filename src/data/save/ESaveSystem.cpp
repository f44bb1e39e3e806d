#include "data/save/ESaveSystem.h"

#include <algorithm>
#include <deque>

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

    struct Request {
        SaveTask task;
        bool isAnswered = false;  // the one who asked shows the player how it went
    };

    SaveFile file;
    SaveWriter writer{file};
    std::optional<Request> requested;  // asked for in this frame, and not yet copied
    std::deque<Request> submitted;     // in the order of their writes, until the main thread has seen them end
    bool isFailureKnown = false;       // a write failed since the last one that succeeded
    bool isTipDue = false;             // and the player is yet to hear of it
    std::weak_ptr<const bool> lookDue;
    bool hasLoaded = false;
};

std::shared_ptr<Storage> storage;

Storage& Opened() {
    if (!storage) storage = std::make_shared<Storage>(ESaveSystem::GetUserSeting());
    return *storage;
}

// The player hears of the first failed write after one that succeeded, unless they asked for it and are shown it
// anyway. Failures that follow are not told, since nothing has changed for them. Between two scenes the tip waits.
void TellFailures(Storage& opened) {
    while (!opened.submitted.empty() && opened.submitted.front().task.IsDone()) {
        const Storage::Request done = opened.submitted.front();
        opened.submitted.pop_front();
        if (done.task.IsSucceeded()) {
            opened.isFailureKnown = opened.isTipDue = false;
        } else if (!opened.isFailureKnown) {
            opened.isFailureKnown = true;
            opened.isTipDue = !done.isAnswered;
        } else if (done.isAnswered) {
            opened.isTipDue = false;
        }
    }
    const auto isAnswered = [](const Storage::Request& request) { return request.isAnswered; };
    if (std::ranges::any_of(opened.submitted, isAnswered) || (opened.requested && opened.requested->isAnswered)) {
        opened.isTipDue = false;
    }
    if (opened.isTipDue && DataScreens::Get().CanShowTip()) {
        opened.isTipDue = false;
        DataScreens::Get().GetTip(ESaveSystem::SaveFailed);
    }
}

// Writes end on the worker, so the main thread looks at the end of every frame until all that it knows of have, and
// their tip is shown. The token lives while a look is due, and goes with the world if that ends first.
void LookAtEndOfFrame(std::weak_ptr<Storage> watched, std::shared_ptr<const bool> token) {
    engine::World::AtEndOfFrame(engine::Action::Unowned([watched, token]() mutable {
        std::shared_ptr<const bool> due = std::move(token);
        const std::shared_ptr<Storage> opened = watched.lock();
        if (!opened) return;
        TellFailures(*opened);
        if (!opened->submitted.empty() || opened->isTipDue) LookAtEndOfFrame(watched, std::move(due));
    }));
}

void WatchWrites() {
    if (!storage->lookDue.expired() || !engine::World::Exists()) return;
    const auto token = std::make_shared<const bool>(true);
    storage->lookDue = token;
    LookAtEndOfFrame(storage, token);
}

void SubmitRequest() {
    if (!storage || !storage->requested) return;
    TellFailures(*storage);
    storage->writer.Submit(CloneSaved(GlobalCache::Data()), storage->requested->task);
    storage->submitted.push_back(*storage->requested);
    storage->requested.reset();
    WatchWrites();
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
    } catch (const SaveFile::Unreachable& error) {
        LC::Error("存档无法访问: ", error.what());
        DataScreens::Get().GetTip(ESaveSystem::SaveUnreachable);
        return nullptr;
    } catch (const std::runtime_error& error) {
        LC::Error("存档无法读取: ", error.what());
        SetAside(file);
        return nullptr;
    }
}

}  // namespace

SaveTask ESaveSystem::SaveAsync() {
    if (Opened().requested) return storage->requested->task;
    const SaveTask task = storage->requested.emplace().task;
    if (engine::World::Exists()) {
        engine::World::AtEndOfFrame(SubmitRequest);
    } else {
        SubmitRequest();
    }
    return task;
}

SaveTask ESaveSystem::SaveForPlayer() {
    const SaveTask task = SaveAsync();
    if (storage->requested) {
        storage->requested->isAnswered = true;
    } else {
        storage->submitted.back().isAnswered = true;
    }
    return task;
}

bool ESaveSystem::Drain() {
    SubmitRequest();
    if (!storage) return true;
    const bool isSaved = storage->writer.Wait();
    TellFailures(*storage);
    return isSaved;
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
        storage->isFailureKnown = true;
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
