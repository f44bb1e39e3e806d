/*
 * Passes snapshots from the submitting thread to one worker through pendingSave, under saveLock.
 * The worker takes the whole job, writes it with the lock released, then publishes the result and
 * wakes those in Wait.
 */
#include "data/save/SaveWriter.h"

#include <utility>

#include "data/save/SaveFile.h"
#include "data/save/SavePayload.h"
#include "engine/platform/Cipher.h"
#include "frame/helpers/LC.h"

// The worker is the last member, so the mutex, flags and condition exist before its thread uses
// them.
SaveWriter::SaveWriter(SaveFile& file) : file(file), worker(&SaveWriter::SaveLoopAsync, this) {}

SaveWriter::~SaveWriter() {
    {
        const std::lock_guard lock(saveLock);
        isStopping = true;
    }
    changed.notify_all();
    worker.join();
}

void SaveWriter::Submit(std::shared_ptr<const GlobalCacheData> snapshot, SaveTask task) {
    {
        const std::lock_guard lock(saveLock);
        // The replaced snapshot leaves in the parameter and is released after the lock; its tasks
        // stay queued and share the newer write's outcome.
        pendingSave.snapshot.swap(snapshot);
        pendingSave.tasks.push_back(std::move(task));
    }
    changed.notify_all();
}

bool SaveWriter::Wait() {
    std::unique_lock lock(saveLock);
    changed.wait(lock, [this] { return !isSaving && !pendingSave.snapshot; });
    return isLatestSaved;
}

void SaveWriter::SaveLoopAsync() {
    std::unique_lock lock(saveLock);
    while (true) {
        changed.wait(lock, [this] { return pendingSave.snapshot || isStopping; });
        // Stopping ends the loop only when nothing is pending, so the last snapshot is still
        // written.
        if (!pendingSave.snapshot) return;
        Job job = std::exchange(pendingSave, {});
        isSaving = true;

        lock.unlock();
        const bool isSaved = WriteSaveAsync(*job.snapshot);
        engine::Cipher::ForgetThread();
        job.snapshot = nullptr;
        for (const SaveTask& task : job.tasks) task.Finish(isSaved);
        lock.lock();

        isLatestSaved = isSaved;
        isSaving = false;
        changed.notify_all();
    }
}

bool SaveWriter::WriteSaveAsync(const GlobalCacheData& snapshot) {
    // Two attempts, each logged on failure.
    for (const std::string failure : {"异步保存失败: ", "异步保存重试失败: "}) {
        try {
            file.Write(SavePayload::Write(snapshot));
            return true;
        } catch (const std::exception& error) {
            LC::Error(failure + error.what());
        }
    }
    return false;
}
