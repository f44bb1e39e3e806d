/*
 * Each picture is named by what it was made from, so text that was baked before is answered from
 * the disk without starting a process. On a miss, Bake writes the text to a scratch file, has
 * Convert run the program on it, packs the PNG that comes back and renames it into place. Convert
 * reports failure as false, and Bake turns that into an exception.
 */
#include "Rasteriser.h"

#include <fmt/format.h>
#include <openssl/sha.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <random>

#include "engine/render/PictureFile.h"

namespace fs = std::filesystem;
using engine::PictureFile;

namespace {

std::string Hash(const std::string& text) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
    // Two digits for each byte, so 10 becomes "0a" and the hash always has 64 characters.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace

Rasteriser::Rasteriser(std::string program, fs::path cacheFolder)
    : program(std::move(program)), cache(fs::absolute(cacheFolder)) {
    fs::create_directories(cache);
}

fs::path Rasteriser::Bake(const std::string& svg) const {
    // The format number is part of the name, so pictures packed in another format are passed over
    // rather than returned.
    fs::path picture =
        cache / fmt::format("{}-{}{}", Hash(svg), PictureFile::Header::CurrentFormat, PictureFile::Extension);
    if (fs::exists(picture)) return picture;

    // Made under a private name and then renamed, so nobody ever sees half a picture.
    const std::string scratch = fmt::format("{}.{:08x}", picture.string(), std::random_device()());
    const fs::path input = scratch + ".svg", output = scratch + ".part";
    std::ofstream(input, std::ios::binary) << svg;
    const bool isConverted = Convert(input, output);
    fs::remove(input);
    if (!isConverted) {
        fs::remove(output);
        throw std::runtime_error(program + " failed");
    }
    // The PNG is read and packed before the same path is opened for writing, which empties it.
    const std::string packed = PictureFile::Pack(engine::Bitmap::Load(output));
    if (!(std::ofstream(output, std::ios::binary) << packed << std::flush)) {
        throw std::runtime_error("cannot write " + output.string());
    }
    // The scratch file lies in the cache folder itself, so this is a rename within one file
    // system. Two threads baking the same text each convert it, and the later one replaces the
    // earlier one's picture.
    fs::rename(output, picture);
    return picture;
}

bool Rasteriser::Convert(const fs::path& input, const fs::path& output) const {
    const char* arguments[] = {program.c_str(), "--format=png", "--output", output.c_str(), input.c_str(), nullptr};
    pid_t child = 0;
    // Returns an error number instead of setting errno, and looks the program up in PATH if its
    // name has no slash.
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) return false;
    int status = 0;
    // A child ended by a signal has no exit status, and counts as failed.
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
