/*
 * Passes each line to one replaceable sink under a lock, so lines from several threads reach it
 * one at a time. An empty sink discards them.
 */
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <mutex>
#include <utility>

namespace engine {
namespace {

void WriteToStandardError(Log::Level level, std::string_view line) {
    // Indexed by Level, so the order must match the enumeration.
    constexpr const char* prefixes[] = {"", "warning: ", "error: ", "exception: "};
    const std::string text = fmt::format("{}{}\n", prefixes[static_cast<int>(level)], line);
    std::fwrite(text.data(), 1, text.size(), stderr);
}

// Recursive, because a sink runs under the lock and may itself log.
std::recursive_mutex mutex;
Log::Sink currentSink = WriteToStandardError;

}  // namespace

void Log::Write(Level level, std::string_view line) {
    const std::scoped_lock lock(mutex);
    if (currentSink) currentSink(level, line);
}

Log::Sink Log::SetSink(Sink sink) {
    const std::scoped_lock lock(mutex);
    return std::exchange(currentSink, std::move(sink));
}

}  // namespace engine
