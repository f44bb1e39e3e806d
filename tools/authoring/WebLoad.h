// Fetches texts from the web and reads and writes text files, for tools that import data. Failures are thrown.
#pragma once

#include <filesystem>

#include "frame/Singleton.h"

class WebLoad : public Singleton<WebLoad> {
public:
    // A GET of an http or https address; start the task on any component.
    static engine::Task Load(std::string path, Callback<std::string> action);
    // The same, handing `path2` on with the text.
    static engine::Task LoadDown(std::string path, std::string path2, Callback<std::string, std::string> action);

    static std::string Load(const std::filesystem::path& path);
    static void CreatePath(const std::filesystem::path& path);
    static void Save(std::string_view str, const std::filesystem::path& path);
};
