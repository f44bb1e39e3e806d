/*
 * Implements the shared helpers and the entry point: main installs a log sink that turns logged
 * exceptions into test failures, and a LogCapture replaces it until destroyed.
 */
#include "support/TestMain.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

using engine::Log;

std::filesystem::path TestsFolder() {
    return TESTS_DIR;
}

// SetSink hands back the sink it replaces. The new one holds this, so captures that overlap must
// end in reverse order.
LogCapture::LogCapture()
    : previous(Log::SetSink([this](Log::Level, std::string_view line) { lines.emplace_back(line); })) {}

LogCapture::~LogCapture() {
    Log::SetSink(previous);
}

bool LogCapture::Contains(std::string_view part) const {
    return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

TempFolder::TempFolder() {
    std::random_device random;
    // create_directory returns false for a folder that already exists, so a taken name leads to
    // another draw.
    do {
        path = std::filesystem::temp_directory_path() / fmt::format("gourdbound-test-{:08x}", random());
    } while (!std::filesystem::create_directory(path));
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

void TempFolder::Write(const std::filesystem::path& relative, std::string_view contents) const {
    std::filesystem::create_directories((path / relative).parent_path());
    std::ofstream(path / relative, std::ios::binary) << contents;
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    Log::SetSink([](Log::Level level, std::string_view line) {
        if (level == Log::Level::Exception) ADD_FAILURE() << "logged exception: " << line;
    });
    return RUN_ALL_TESTS();
}
