// The encrypted save file on disk. Only one running copy of the game may change it, a write replaces it whole or not
// at all, and a file that could not be read is never written over. A link in its place is followed to the file it
// names, which is read, kept aside and replaced beside itself, leaving the link as it is. For one thread at a time.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>

#include "engine/platform/Cipher.h"
#include "engine/platform/Files.h"

class SaveFile {
public:
    // The file can't be reached: a link in its place leads into a folder that isn't there, or round in a loop.
    struct Unreachable : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    SaveFile(std::filesystem::path path, std::string_view password) : path(std::move(path)), cipher(password) {}

    // Whether another copy of the game had the file first. It stays that copy's even after it quits, since what is in
    // memory here would undo its progress.
    bool IsInUseElsewhere();

    // The decrypted text; none if there is no file. Throws if it cannot be read, has been damaged or is no plain file:
    // a pipe, a folder or a device is never opened. Throws Unreachable if it can't be reached; unless it was reached
    // before, every write then fails too, since the progress kept there is not the one in memory.
    std::optional<std::string> Read();
    // Throws if it cannot be written, leaving the file as it was. Whatever stands in its place that is no plain file
    // is left alone, so every write then fails.
    void Write(std::string_view payload);
    // Keeps an unreadable file under a name not used before, beside itself, and answers that. If it throws, Write
    // tries again first. Throws, moving nothing, for what is no plain file.
    std::filesystem::path SetAside();

private:
    // Throws unless this process may change the file.
    void Claim();
    // Where the file is, through a link; throws Unreachable.
    std::filesystem::path Reach() const;
    static void RefuseUnlessPlain(const std::filesystem::path& file);

    std::filesystem::path path;
    engine::Cipher cipher;
    std::optional<engine::FileLock> lock;
    bool mustSetAside = false;
    bool hasReached = false;    // by a read
    bool isOutOfReach = false;  // as the first read found it, and no read has reached it since
};
