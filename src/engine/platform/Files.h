// Whole-file reads, writes that survive a crash or a power cut, and a lock that keeps two processes apart.
// All of it may be used from any thread.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The whole file, or none if it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// The file that `file` names once every link on the way has been followed, or `file` itself if it is no link. None if a
// link leads where no file can be: into a folder that isn't there, or round in a loop.
std::optional<std::filesystem::path> FollowLinks(const std::filesystem::path& file);

// Afterwards the file holds either all of its old contents or all of the new. A link in its place is replaced, so to
// write through one, pass what FollowLinks answers. Throws if it cannot be written.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view contents);

// Removes the temporary files of writes that a crash cut short. Nobody may be writing `file` meanwhile.
void RemoveUnfinishedWrites(const std::filesystem::path& file);

// An exclusive claim on a lock file, which ends with this object or with the process.
class FileLock {
public:
    enum class Mode { Try, Wait };

    // Makes the file if need be, and throws if it cannot.
    explicit FileLock(const std::filesystem::path& file, Mode mode = Mode::Try);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // False if someone else had it.
    bool IsHeld() const { return isHeld; }

private:
    int descriptor;
    bool isHeld;
};

}  // namespace engine
