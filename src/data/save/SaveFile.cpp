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
        if (lock->IsHeld()) engine::RemoveUnfinishedWrites(path);
    }
    if (!lock->IsHeld()) throw std::runtime_error("another copy of the game is using " + path.string());
}

std::optional<std::string> SaveFile::Read() const {
    if (!fs::exists(path)) return std::nullopt;
    RefuseUnlessPlain();
    const std::optional<std::string> sealed = engine::ReadFile(path);
    if (!sealed) throw std::runtime_error("cannot read " + path.string());
    std::optional<std::string> payload = cipher.Open(*sealed);
    if (!payload) throw std::runtime_error("cannot decrypt " + path.string());
    return payload;
}

void SaveFile::Write(std::string_view payload) {
    Claim();
    // Renaming the new file into place would do away with whatever stands there.
    if (fs::exists(path)) RefuseUnlessPlain();
    if (mustSetAside && fs::exists(path)) SetAside();
    mustSetAside = false;
    engine::WriteFileAtomically(path, cipher.Seal(payload));
}

fs::path SaveFile::SetAside() {
    RefuseUnlessPlain();
    mustSetAside = true;
    Claim();
    fs::path kept;
    for (int number = 1; kept.empty() || fs::exists(kept); ++number) {
        kept = fmt::format("{}.unreadable-{}", path.string(), number);
    }
    fs::rename(path, kept);
    mustSetAside = false;
    return kept;
}

void SaveFile::RefuseUnlessPlain() const {
    std::error_code unknown;
    if (!fs::is_regular_file(path, unknown)) throw std::runtime_error(path.string() + " is not a file");
}
