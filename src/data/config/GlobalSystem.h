// The way to the built-in configuration: balance values, texts and plot identifiers.
// Each is built on first use and never changes.
#pragma once

#include <string>

#include "data/Format.h"
#include "data/config/GlobalConfigData.h"
#include "data/config/GlobalConfigString.h"

struct GlobalConfigPlot {
    // Told when the egg house first opens, and by its keeper.
    std::string UIFormEntityEgg = "UIFormEntityEgg";
};

class GlobalSystem {
public:
    enum class PlatformType { Editor, Windows };

    static const GlobalConfigData& Data();
    static const GlobalConfigString& String();
    static const GlobalConfigPlot& Plot();

    static constexpr PlatformType Platform = PlatformType::Editor;
    static constexpr float Audio_Voice_Value = 0.5f;
    static constexpr float Audio_Voice_UI_Value = 0.5f;
};
