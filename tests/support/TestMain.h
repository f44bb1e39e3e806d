// What every test program shares. A test fails if game code logs an exception while it runs, unless the test
// expects that with a LogCapture.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"

// The tests/ folder of the source tree, for fixtures.
std::filesystem::path TestsFolder();

// Collects the log for as long as it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(std::string_view part) const;

    std::vector<std::string> lines;

private:
    engine::Log::Sink previous;
};

// An empty folder that is removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Writes a file below the folder, making the folders on the way.
    void Write(const std::filesystem::path& relative, std::string_view contents) const;

    std::filesystem::path path;
};
