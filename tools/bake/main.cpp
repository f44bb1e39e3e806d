// Mirrors the asset sources into the build folder: each SVG becomes pictures and lines of the sprite index, the rest is
// copied, and whatever has lost its source is removed. An output bears its source's time, which shows it is up to date.
#include <fmt/format.h>

#include <set>

#include "Drawing.h"
#include "Rasteriser.h"
#include "engine/core/Parallel.h"
#include "engine/render/Font.h"
#include "engine/render/PictureFile.h"
#include "engine/resources/Resources.h"

namespace fs = std::filesystem;

namespace {

// The first two fields are the task; Run fills in the others. A worker writes only to its own job,
// which is why there is no lock.
struct Job {
    fs::path source;
    std::string name;  // below the asset folder

    std::vector<std::string> outputs;
    std::string indexLines;
    std::string error;
};

std::vector<std::string> FilesBelow(const fs::path& folder) {
    std::vector<std::string> names;
    // Joining with an empty name adds the trailing separator if it is not there. For "art" the
    // prefix is that of "art/", 4, so "art/ui/gem.svg" becomes "ui/gem.svg".
    const size_t prefix = (folder / "").string().size();
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) names.push_back(entry.path().string().substr(prefix));
    }
    // Directories are walked in no particular order. Sorting fixes the order of the jobs, and with
    // it that of the index lines.
    std::ranges::sort(names);
    return names;
}

class Mirror {
public:
    Mirror(fs::path target, Rasteriser rasteriser) : target(std::move(target)), rasteriser(std::move(rasteriser)) {}

    // Returns whether every job succeeded.
    bool Update(std::vector<Job> jobs) const {
        fs::create_directories(target);
        engine::ForEachInParallel(jobs, [this](Job& job) { Run(job); });
        // No job lists the index among its outputs, so it has to be named here or the clean-up
        // below would remove it.
        std::set<std::string> wanted{engine::Resources::SpriteIndex};
        std::string index;
        bool isComplete = true;
        for (Job& job : jobs) {
            for (const std::string& output : job.outputs) {
                // Two sources can lead to one output: a variant "-red" of "gem.svg" and a drawing
                // "gem-red.svg" both make the sprite "gem-red". The later job in the list gets the
                // error.
                if (!wanted.insert(output).second) job.error = output + " has another source too";
            }
            index += job.indexLines;
            if (job.error.empty()) continue;
            fmt::print(stderr, "{}: error: {}\n", job.source.string(), job.error);
            isComplete = false;
        }
        const fs::path indexFile = target / engine::Resources::SpriteIndex;
        // An unchanged index is not written again and so keeps its time.
        if (engine::ReadFile(indexFile) != index) engine::WriteFileAtomically(indexFile, index);
        for (const std::string& name : FilesBelow(target)) {
            if (!wanted.contains(name)) fs::remove(target / name);
        }
        return isComplete;
    }

private:
    // An exception ends only this job. Update prints its text once all the jobs have run.
    void Run(Job& job) const try {
        if (job.source.extension() != ".svg") return Produce(job, job.name, [&] { return job.source; });
        const Drawing drawing(job.source);
        for (const Drawing::Variant& variant : drawing.Variants()) {
            const std::string sprite = job.name.substr(0, job.name.rfind('.')) + variant.suffix;
            Produce(job, sprite + engine::PictureFile::Extension,
                    [&] { return rasteriser.Bake(drawing.Svg(variant)); });
            // Added even if the picture was up to date, because the index is put together afresh
            // in every run. A variant whose picture fails throws before it gets here and has no
            // line.
            job.indexLines += fmt::format("{}\t{}\n", sprite, drawing.Measures());
        }
    } catch (const std::exception& error) {
        job.error = error.what();
    }

    // `make` answers the file to copy, and is only asked if the output is out of date.
    void Produce(Job& job, const std::string& name, const std::function<fs::path()>& make) const {
        // Listed before the work starts, so if making it fails, an older output is still wanted
        // and is not cleaned away.
        job.outputs.push_back(name);
        const fs::path output = target / name;
        const auto sourceTime = fs::last_write_time(job.source);
        std::error_code missing;
        // If the output does not exist, the call gives the earliest possible time instead of
        // throwing. Testing for equality rather than for newer also notices a source that was
        // replaced by an older file.
        if (fs::last_write_time(output, missing) == sourceTime) return;
        fs::create_directories(output.parent_path());
        fs::copy_file(make(), output, fs::copy_options::overwrite_existing);
        // Comes last: if the copy is cut short, the output does not bear the source's time and is
        // made again in the next run.
        fs::last_write_time(output, sourceTime);
    }

    fs::path target;
    Rasteriser rasteriser;
};

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 6) throw std::runtime_error("expected SOURCES TARGET CACHE RSVG_CONVERT FONT");
    const fs::path sources = argv[1];
    // The font lies outside the source folder, so it gets a job of its own under a fixed name.
    std::vector<Job> jobs{{argv[5], engine::Font::File}};
    for (const std::string& name : FilesBelow(sources)) jobs.push_back({sources / name, name});

    const char* sharedCache = std::getenv("GOURDBOUND_BAKE_CACHE");
    // The environment variable wins over the CACHE argument, unless it is set but empty.
    const Mirror mirror(argv[2], Rasteriser(argv[4], sharedCache && *sharedCache ? sharedCache : argv[3]));
    return mirror.Update(std::move(jobs)) ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "bake: {}\n", error.what());
    return 1;
}
