/*
 * Reads and writes whole files and locks them with plain POSIX calls. A write fills a temporary
 * file beside the target, syncs it, renames it over the target and then syncs the folder, so that
 * the name never stands for half-written contents. UnfinishedMark joins WriteFileAtomically to
 * RemoveUnfinishedWrites, which knows leftovers by it.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* UnfinishedMark = ".unfinished-";
// The system itself gives up on a longer chain of links, taking it for a loop.
constexpr int MostLinks = 40;

[[noreturn]] void ThrowUnwritable(int cause, const fs::path& file) {
    throw std::system_error(cause, std::generic_category(), "cannot write " + file.string());
}

bool WriteAll(int descriptor, std::string_view contents) {
    while (!contents.empty()) {
        // A write may take just part of the text: if 4 of 10 bytes go out, the next round offers
        // the other 6.
        const ssize_t written = write(descriptor, contents.data(), contents.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) contents.remove_prefix(written);
    }
    return true;
}

// A rename is only durable once its folder is.
void SyncFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file) {
    std::error_code unreadable;
    std::ifstream stream(file, std::ios::binary);
    // Opening a folder as a stream can succeed on Linux, so the kind of file is checked as well.
    if (!stream || !fs::is_regular_file(file, unreadable)) return std::nullopt;
    std::ostringstream contents;
    contents << stream.rdbuf();
    return std::move(contents).str();
}

std::optional<fs::path> FollowLinks(const fs::path& file) {
    fs::path named = file;
    int followed = 0;
    std::error_code unknown;
    while (fs::is_symlink(named, unknown)) {
        if (++followed > MostLinks) return std::nullopt;
        // A relative link names a place from its own folder; an absolute one replaces the whole path.
        named = named.parent_path() / fs::read_symlink(named, unknown);
        if (unknown) return std::nullopt;
    }
    if (followed == 0 || fs::exists(named, unknown)) return named;
    const fs::path folder = named.parent_path();
    // A link to a missing file is still good if its folder exists, since a write can make the file
    // there. An empty folder means the current one.
    if (!fs::is_directory(folder.empty() ? "." : folder, unknown)) return std::nullopt;
    return named;
}

void WriteFileAtomically(const fs::path& file, std::string_view contents) {
    // The same folder means the same file system, without which rename would fail.
    std::string temporary = file.string() + UnfinishedMark + "XXXXXX";
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) ThrowUnwritable(errno, file);
    const bool isWritten =
        WriteAll(descriptor, contents) && fsync(descriptor) == 0 && rename(temporary.c_str(), file.c_str()) == 0;
    // Kept now, because close and unlink may overwrite errno.
    const int cause = errno;
    close(descriptor);
    if (!isWritten) {
        unlink(temporary.c_str());
        ThrowUnwritable(cause, file);
    }
    SyncFolder(fs::absolute(file).parent_path());
}

void RemoveUnfinishedWrites(const fs::path& file) {
    const std::string prefix = file.filename().string() + UnfinishedMark;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(fs::absolute(file).parent_path(), ignored)) {
        if (entry.path().filename().string().starts_with(prefix)) fs::remove(entry.path(), ignored);
    }
}

FileLock::FileLock(const fs::path& file, Mode mode)
    : descriptor(open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
    if (descriptor < 0) ThrowUnwritable(errno, file);
    do {
        // In Try mode a lock held elsewhere fails with EWOULDBLOCK, which ends the loop with
        // isHeld false. A signal just leads to another try.
        isHeld = flock(descriptor, mode == Mode::Try ? LOCK_EX | LOCK_NB : LOCK_EX) == 0;
    } while (!isHeld && errno == EINTR);
}

FileLock::~FileLock() {
    close(descriptor);
}

}  // namespace engine
