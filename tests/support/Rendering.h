// A small headless window over a camera of 8 units, with a few pictures of plain colours to draw.
#pragma once

#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/PictureFile.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "support/TestMain.h"

class Rendering : public testing::Test {
protected:
    Rendering() {
        engine::Bitmap stripes(64, 64, {0, 0, 0, 255});
        for (size_t i = 0; i < stripes.pixels.size(); i += 8) stripes.pixels[i] = {255, 255, 255, 255};
        AddPicture("Stripes", stripes);
        AddPicture("Block", engine::Bitmap(16, 16, {255, 255, 255, 255}));
        const std::string red = engine::PictureFile::Pack(engine::Bitmap(16, 16, {255, 0, 0, 255}));
        AddPicture("Red", red);
        AddPicture("Torn", red.substr(0, sizeof(engine::PictureFile::Header) + 8));
        AddPicture("Large", engine::Bitmap(600, 600, {0, 0, 255, 255}));
        engine::Templates::InstantiateText(R"(<Camera area="8 8"/>)");
    }
    ~Rendering() override { engine::Screen::Set({1920, 1080}); }

    // Adds a picture, packed or as it is, to the assets.
    void AddPicture(const std::string& name, const engine::Bitmap& picture) {
        AddPicture(name, engine::PictureFile::Pack(picture));
    }
    void AddPicture(const std::string& name, std::string_view packed) {
        assets.Write(name + engine::PictureFile::Extension, packed);
        index += name + "\t16\t16\t0\t0\t0\t0\n";
        assets.Write(engine::Resources::SpriteIndex, index);
        engine::Resources::SetRoot(assets.path);
    }

    // The colour of the picture at a point of the world.
    engine::Bitmap::Pixel Seen(engine::Vec2 point) {
        app.Screenshot(assets.path / "shot.png");
        const glm::ivec2 pixel = engine::Camera::Main()->WorldToScreen(point);
        const engine::Bitmap shot = engine::Bitmap::Load(assets.path / "shot.png");
        return shot.At(pixel.x, shot.height - 1 - pixel.y);
    }

    TempFolder assets;
    std::string index;
    engine::Application app{{.width = 64, .height = 64, .headless = true}};
};
