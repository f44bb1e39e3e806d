// The entries of the node screen. One widget serves as a row of the stage list, as a direction button and as the
// plate of the node that the player stands on, and wears the skin of the current map.
#pragma once

#include "frame/Prelude.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class UIFormLevel;
struct DataMapItem;

struct LevelStageData {
    int Index = 0;  // the direction, or the position in the stage list
    const DataMapItem* Node = nullptr;
};

class UIFormLevelItem : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;

    void Init(Ref<UIFormLevel> form, LevelStageData stage);
    // For an entry that only shows.
    void InitClose();
    void Cancel();
    void OnClick();

    const DataMapItem* Now() const { return data.Node; }
    int SkinIndex() const;

private:
    std::string Label() const;

    Ref<engine::Text> TextTip;
    Ref<engine::Button> Button;
    Ref<engine::Image> ImageBack;   // its colour shows the selection
    Ref<engine::Image> ImageOther;  // the icon
    std::vector<Color> Colors;      // normal and selected
    std::vector<Ref<engine::Image>> ImageSkin;
    std::vector<const Sprite*> SkinLevels, SkinLevels2;  // for the button and for ImageSkin, one a map
    Ref<UIFormLevel> control;
    LevelStageData data;
};

// A row that is only a text.
class UIFormLevelNextItem : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;
    void Init(const std::string& Text);

private:
    Ref<engine::Text> TextTip;
};
