// A file's contents as read-only memory. The system reads a page in only when it is first touched, and keeps it in its
// own cache rather than in the game's memory.
#pragma once

#include <cstddef>
#include <filesystem>
#include <span>

namespace engine {

class MappedFile {
public:
    // Empty if the file cannot be read or is empty.
    explicit MappedFile(const std::filesystem::path& file);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::span<const std::byte> Contents() const { return {static_cast<const std::byte*>(address), size}; }

private:
    void* address = nullptr;
    size_t size = 0;
};

}  // namespace engine
