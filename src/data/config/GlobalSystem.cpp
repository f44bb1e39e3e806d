/*
 * Keeps each configuration object in a function-local static, so concurrent first calls still
 * construct it just once.
 */
#include "data/config/GlobalSystem.h"

const GlobalConfigData& GlobalSystem::Data() {
    static const GlobalConfigData data;
    return data;
}

const GlobalConfigString& GlobalSystem::String() {
    static const GlobalConfigString texts;
    return texts;
}

const GlobalConfigPlot& GlobalSystem::Plot() {
    static const GlobalConfigPlot plots;
    return plots;
}
