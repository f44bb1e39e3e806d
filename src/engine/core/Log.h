// The process-wide log. Lines go to standard error unless a tool or a test installs its own sink.
// It may be written from any thread.
#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace engine {

class Log {
public:
    enum class Level { Info, Warning, Error, Exception };
    using Sink = std::function<void(Level, std::string_view)>;

    static void Info(std::string_view line) { Write(Level::Info, line); }
    static void Warning(std::string_view line) { Write(Level::Warning, line); }
    static void Error(std::string_view line) { Write(Level::Error, line); }
    static void Write(Level level, std::string_view line);

    // Returns the sink that it replaces.
    static Sink SetSink(Sink sink);
};

// Runs game code at an event, click or frame boundary: an exception is logged with its cause and the game goes on.
template <class Function>
void Guarded(Function&& function) {
    try {
        function();
    } catch (const std::exception& error) {
        Log::Write(Log::Level::Exception, error.what());
    }
}

}  // namespace engine
