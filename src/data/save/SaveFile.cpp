#include "data/save/SaveFile.h"

#include <fmt/format.h>

namespace fs = std::filesystem;

bool SaveFile::IsInUseElsewhere() {
    try {
        Claim();
    } catch (const std::runtime_error&) {
        // Without a lock the disk is at fault, which the next write reports.
        return lock && !lock->IsHeld();
    }
    return false;
}

void SaveFile::Claim() {
    if (!lock) {
        lock.emplace(path.string() + ".lock");
        const std::optional<fs::path> file = lock->IsHeld() ? engine::FollowLinks(path) : std::nullopt;
        if (file) engine::RemoveUnfinishedWrites(*file);
    }
    if (!lock->IsHeld()) throw std::runtime_error("another copy of the game is using " + path.string());
}

fs::path SaveFile::Reach() const {
    std::optional<fs::path> file = engine::FollowLinks(path);
    if (!file) throw Unreachable(path.string() + " links into a folder that isn't there, or round in a loop");
    return *std::move(file);
}

std::optional<std::string> SaveFile::Read() {
    // If the first read can't reach the file, the progress kept there is not the one in memory, which must never
    // replace it.
    isOutOfReach = !hasReached;
    const fs::path file = Reach();
    hasReached = true;
    isOutOfReach = false;
    if (!fs::exists(file)) return std::nullopt;
    RefuseUnlessPlain(file);
    const std::optional<std::string> sealed = engine::ReadFile(file);
    if (!sealed) throw std::runtime_error("cannot read " + file.string());
    std::optional<std::string> payload = cipher.Open(*sealed);
    if (!payload) throw std::runtime_error("cannot decrypt " + file.string());
    return payload;
}

void SaveFile::Write(std::string_view payload) {
    Claim();
    if (isOutOfReach) throw Unreachable(path.string() + " could not be reached when it was read");
    const fs::path file = Reach();
    // Renaming the new file into place would do away with whatever stands there.
    if (fs::exists(file)) RefuseUnlessPlain(file);
    if (mustSetAside && fs::exists(file)) SetAside();
    mustSetAside = false;
    engine::WriteFileAtomically(file, cipher.Seal(payload));
}

fs::path SaveFile::SetAside() {
    const fs::path file = Reach();
    RefuseUnlessPlain(file);
    mustSetAside = true;
    Claim();
    fs::path kept;
    for (int number = 1; kept.empty() || fs::exists(kept); ++number) {
        kept = fmt::format("{}.unreadable-{}", file.string(), number);
    }
    fs::rename(file, kept);
    mustSetAside = false;
    return kept;
}

void SaveFile::RefuseUnlessPlain(const fs::path& file) {
    std::error_code unknown;
    if (!fs::is_regular_file(file, unknown)) throw std::runtime_error(file.string() + " is not a file");
}
