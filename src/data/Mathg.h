// Descriptions of the date, of buffs and of spawns as the player reads them, and the sizing of monster pictures.
// Nothing here has state.
#pragma once

#include <string>

#include "data/Fwd.h"
#include "data/records/Columns.h"
#include "frame/Prelude.h"

class Mathg {
public:
    static std::string GetGameTimeInfo(int day, int time);
    // One paragraph for each buff of a buff text.
    static std::string GetBuffInfo(const std::string& str);
    static std::string GetSpawnInfo(const DataSpawn* spawn);
    static std::string GetSpawnKindInfo(DataSpawnKind type);
    static std::string GetSpawnTargetInfo(DataSpawnTargetType type);
    static std::string GetBoolInfo(bool value) { return value ? "是" : "否"; }

    // Scales the image's node from one size to another, unless one of them has no area.
    static void SetImageScale(Ref<engine::Component> image, Vec2 originalSize, Vec2 changeSize);
    // The size at which `spritePixel` pixels of a picture cover `imagePixel` units; zero if any input is not positive.
    static Vec2 GetSpriteImageSize(const Sprite* sprite, float imagePixel, float spritePixel);
    static Vec2 GetSpriteImageSize(Vec2 spriteSize, float imagePixel, float spritePixel);
};
