// The worker thread that serialises, encrypts and writes snapshots of the save record. One write runs and at most one
// waits: a newer snapshot takes the place of one that has not been begun.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "data/Fwd.h"
#include "data/save/SaveTask.h"

class SaveFile;

class SaveWriter {
public:
    explicit SaveWriter(SaveFile& file);
    // Writes what it was given first.
    ~SaveWriter();

    void Submit(std::shared_ptr<const GlobalCacheData> snapshot, SaveTask task);
    // Waits until the worker is idle, after which the caller may use the file. False if the latest write failed.
    bool Wait();

private:
    struct Job {
        std::shared_ptr<const GlobalCacheData> snapshot;
        std::vector<SaveTask> tasks;
    };

    void SaveLoopAsync();
    bool WriteSaveAsync(const GlobalCacheData& snapshot);

    SaveFile& file;
    std::mutex saveLock;  // guards the four fields below
    Job pendingSave;
    bool isSaving = false;
    bool isLatestSaved = true;
    bool isStopping = false;
    std::condition_variable changed;
    std::thread worker;
};
