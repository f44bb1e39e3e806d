/*
 * Maps a whole regular file for reading and unmaps it on destruction. If a step fails, the address
 * stays null and the size 0, so Contents is an empty span and there is nothing to unmap.
 */
#include "engine/platform/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

MappedFile::MappedFile(const std::filesystem::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return;
    struct stat status {};
    // mmap refuses a length of 0.
    if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
        void* mapped = mmap(nullptr, status.st_size, PROT_READ, MAP_PRIVATE, descriptor, 0);
        if (mapped != MAP_FAILED) {
            address = mapped;
            size = static_cast<size_t>(status.st_size);
        }
    }
    close(descriptor);  // the mapping holds the file by itself
}

MappedFile::~MappedFile() {
    if (address) munmap(address, size);
}

}  // namespace engine
