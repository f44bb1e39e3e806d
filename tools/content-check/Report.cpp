/*
 * Turns failed checks into lines, and holds the checks on ids, pictures and templates. They all
 * end in Fail, which puts the place in front and adds to the list that the copies of a report
 * share.
 */
#include "content-check/Report.h"

#include "engine/render/PictureFile.h"
#include "engine/resources/Resources.h"

using engine::Resources;

namespace {

bool FileExists(std::string_view path, std::string_view extension) {
    return std::filesystem::exists(Resources::FileOf(path, extension));
}

}  // namespace

// Places nest: At("realm", "a").At("option", "b") begins its lines with "realm a: option b: ". The
// copy points to the same list of lines.
Report Report::At(std::string_view kind, std::string_view id) const {
    Report inner = *this;
    inner.place += fmt::format("{} {}: ", kind, id);
    return inner;
}

void Report::Fail(std::string_view problem) const {
    const std::string line = place + std::string(problem);
    if (std::ranges::find(*lines, line) == lines->end()) lines->push_back(line);
}

bool Report::Require(bool holds, std::string_view problem) const {
    if (!holds) Fail(problem);
    return holds;
}

void Report::RequireDisplayID(const std::string& id) const {
    Require(!id.empty() && id.find_first_of(" :") == std::string::npos,
            "an id must not be empty or hold a space or \":\"");
}

void Report::RequirePicture(const engine::Sprite* picture, std::string_view field) const {
    if (!Require(picture, fmt::format("{} has no picture", field))) return;
    // In a folder of sources, a colour variant is part of its base drawing.
    const std::string& path = picture->path;
    // The cut is at the last underscore, so "a_b_red" may rest on "a_b.svg". Without an
    // underscore, rfind gives npos and the path stays whole.
    const bool exists = FileExists(path, engine::PictureFile::Extension) || FileExists(path, ".svg") ||
                        FileExists(path.substr(0, path.rfind('_')), ".svg");
    Require(exists, "there is no picture " + path);
}

void Report::RequireTemplate(const std::string& path) const {
    Require(FileExists(path, ".xml"), "there is no template " + path);
}
