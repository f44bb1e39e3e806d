/*
 * Joins a folder reported by the platform, a slash and the name as given, so a trailing slash in
 * the name survives.
 */
#include "frame/PathData.h"

#include "engine/platform/Platform.h"

using engine::Platform;

std::string PathData::GetApplicationPath(Name name) {
    return Platform::AssetFolder().parent_path().string() + "/" + name;
}

std::string PathData::GetAssetPath(Name name) {
    return Platform::AssetFolder().string() + "/" + name;
}

std::string PathData::GetPersistentPath(Name name) {
    return Platform::DataFolder().string() + "/" + name;
}
