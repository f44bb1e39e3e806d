/*
 * Compares the game's assets with the places that name them and enters what does not fit in the
 * caller's report. CheckAssets looks both ways: templates must build, the icons and sounds that
 * config or code asks for must exist, and pictures must be named somewhere. CheckGlyphs stands
 * apart and walks a folder of text files to see whether the font can draw them.
 */
#include "content-check/Rules.h"
#include "data/config/GlobalSystem.h"
#include "engine/render/Font.h"
#include "engine/render/PictureFile.h"
#include "engine/resources/Templates.h"
#include "frame/PathData.h"

using engine::Resources;

namespace {

// A template that others include may leave fields for them to fill, so it is built only as a part of those.
void BuildTemplates(const Report& report) {
    const std::vector<std::string> paths = Resources::List("", ".xml");
    std::string allSources;
    for (const std::string& path : paths) allSources += Resources::ReadText(path, ".xml").value_or("");
    for (const std::string& path : paths) {
        // Looks for the include as plain text in all templates joined together, so it is found
        // only if written exactly as src="path", with double quotes and no extension.
        const bool isIncluded = allSources.find("src=\"" + path + "\"") != std::string::npos;
        if (path != "Theme" && !isIncluded) report.Run([&](const Report&) { engine::Templates::Check(path); });
    }
}

void CheckBuffIcons(const Report& at) {
    const GlobalConfigData& config = GlobalSystem::Data();
    std::vector<std::string> icons = config.Dict_Entity_BuffMax.Keys();
    // Each of these buffs needs three pictures: for a key X they are X, X+ and X-. The keys of
    // Dict_Entity_BuffMax need just one.
    for (const std::string& key : config.List_Buff_ID) icons.insert(icons.end(), {key, key + "+", key + "-"});
    for (const std::string& icon : icons)
        at.RequirePicture(Resources::FindSprite(PathData::UI_GetSpritePath("Buff/" + icon)), "the buff " + icon);
}

void CheckSounds(const Report& at) {
    std::vector<std::string> sounds = {"UI/按键",     "UI/升级", "UI/失败", "UI/葫芦摇晃",
                                       "UI/葫芦成功", "UI/孵化", "Die/倒下"};
    // Each family needs one sound for the shot and one for the hit, so these eleven names ask for
    // 22 files.
    for (const std::string family : {"通用", "火", "水", "草", "风", "土", "金", "冰", "暗", "光", "电"}) {
        sounds.insert(sounds.end(), {"Shoot/发射-" + family, "Shoot/命中-" + family});
    }
    // A new map therefore needs music under its own key.
    for (const std::string& map : DataSystem::DictMap().Keys()) sounds.push_back("Music/" + map);
    for (const std::string& sound : sounds) {
        const std::string path = PathData::_Audio::GetPath(sound);
        at.Require(std::filesystem::exists(Resources::FileOf(path, ".ogg")), "there is no sound " + path);
    }
}

// A variant counts as used with its drawing.
void CheckPicturesAreUsed(const Report& at) {
    // The search below reads only .xml and .json, so pictures that code alone names must be
    // covered by one of these path starts.
    const std::string_view namedByCode[] = {"Sprite/FX/", "Sprite/Portrait/Legs", "UI/Sprite/AppIcon",
                                            "UI/Sprite/Buff/", "UI/Sprite/Skin/Stage"};
    std::string sources;
    for (const char* kind : {".xml", ".json"}) {
        for (const std::string& path : Resources::List("", kind))
            sources += Resources::ReadText(path, kind).value_or("");
    }
    for (const std::string& path : Resources::List("", engine::PictureFile::Extension)) {
        if (std::ranges::any_of(namedByCode, [&](std::string_view start) { return path.starts_with(start); })) continue;
        // Drops the last underscore and what follows, so Foo_2 is looked up as Foo. Without an
        // underscore rfind gives npos, and substr keeps the whole path.
        at.Require(sources.find(path.substr(0, path.rfind('_'))) != std::string::npos,
                   "nothing uses the picture " + path);
    }
}

}  // namespace

void CheckAssets(const Report& report) {
    BuildTemplates(report);
    CheckBuffIcons(report);
    CheckSounds(report);
    CheckPicturesAreUsed(report);
}

void CheckGlyphs(const Report& report, const std::filesystem::path& folder) {
    const std::set<std::filesystem::path> textKinds = {".json", ".xml", ".h", ".cpp"};
    std::error_code noSuchFolder;
    // Given an error code, the iterator does not throw for a folder that it cannot open but starts
    // at its end, so nothing is checked.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, noSuchFolder)) {
        if (!textKinds.contains(entry.path().extension())) continue;
        for (const char32_t character : engine::DecodeUtf8(engine::ReadFile(entry.path()).value_or(""))) {
            // Passes over ASCII up to the tilde, line breaks included, and asks the font only
            // about the rest.
            if (character <= U'~' || engine::Font::HasGlyph(character)) continue;
            report.Fail(fmt::format("{}: the font lacks \"{}\"", entry.path().lexically_relative(folder).string(),
                                    engine::EncodeUtf8({&character, 1})));
        }
    }
}
